/*
 * Writes a price held in whole hundredths: 7599 reads "75,99 ₽", 7505 keeps its zero as "75,05 ₽",
 * and 7500 drops the decimals.
 */
#include "util/prices.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace prices {

std::string text(Amount hundredths, std::string_view code)
{
    const Amount whole = hundredths / 100, cents = hundredths % 100;
    const std::string amount =
        cents == 0 ? numlib::grouped(whole) : fmt::format("{},{:02}", numlib::grouped(whole), cents);
    return fmt::format("{}{}{}", amount, numlib::noBreakSpace, code == roubles ? std::string_view("₽") : code);
}

} // namespace prices
