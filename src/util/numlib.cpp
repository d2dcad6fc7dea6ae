/*
 * Writes amounts, percentages and runs of servers as the screens show them. A shortened figure
 * passes through `shortened`, which picks the unit, `hundredths`, which rounds, and
 * `hundredthsText`, which writes the decimals; `Y` and `YW` differ only in the smallest unit that
 * they allow. The rounding is done in 128-bit whole numbers, so no floating-point error can tip a
 * figure over. Whole parts end up in the text overload of `grouped`, which sets the breaks between
 * digits and the minus sign.
 */
#include "util/numlib.hpp"

#include "util/numberText.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace numlib {
namespace {

struct Unit {
    Amount size;
    std::string_view word;
};
/// Largest first. Only "тыс." is written with a point.
constexpr std::array units{Unit{1'000'000'000'000, "трлн"}, Unit{1'000'000'000, "млрд"}, Unit{1'000'000, "млн"},
                           Unit{1'000, "тыс."}};

/// `value` / `size` in hundredths, rounded as asked; ties of the nearest go to the even hundredth.
__int128 hundredths(Amount value, Amount size, Rounding rounding)
{
    // Widened before the multiplication, which could overflow a large amount in its own type.
    const __int128 scaled = static_cast<__int128>(value) * 100;
    const __int128 quotient = scaled / size;
    const __int128 remainder = scaled % size;
    switch (rounding) {
    case Rounding::down: return quotient;
    case Rounding::up: return quotient + (remainder > 0 ? 1 : 0);
    case Rounding::nearest: break;
    }
    const __int128 twice = 2 * remainder;
    // 1 005 000 in millions leaves quotient 100 and a remainder of exactly half: 100 is even and
    // stays, "1 млн". 1 015 000 gives 101, which is odd and goes up to 102, "1,02 млн".
    return quotient + (twice > size || (twice == size && quotient % 2 != 0) ? 1 : 0);
}

/// Hundredths as "12", "1,5" or "1,23", the whole part grouped.
std::string hundredthsText(__int128 value)
{
    const auto whole = static_cast<Amount>(value / 100);
    const auto fraction = static_cast<int>(value % 100);
    std::string text = grouped(whole);
    // 150 has the fraction 50 and reads "1,5"; 105 has 5 and needs its zero, "1,05".
    if (fraction != 0)
        text += fraction % 10 == 0 ? fmt::format(",{}", fraction / 10) : fmt::format(",{:02}", fraction);
    return text;
}

std::string shortened(Amount value, Amount smallestUnit, Rounding rounding)
{
    for (std::size_t index = 0; index < units.size(); ++index) {
        const auto& [size, word] = units[index];
        // The units run from the largest down, so the first that fits is the right one. A negative
        // value is below every size and is therefore written in full.
        if (size < smallestUnit || size > value)
            continue;
        // As `value` lies below the next larger unit, rounding can bring the figure to 100 000
        // hundredths but not past it. 999 999 999 gives 99 999 millionths' hundredths when rounded
        // down, "999,99 млн", but 100 000 to the nearest; divided by 1000 that is 100, "1 млрд".
        // The largest unit has no next one and keeps its figure.
        const __int128 figure = hundredths(value, size, rounding);
        // A thousand of a unit is one of the next.
        if (figure >= 1000 * 100 && index > 0)
            return fmt::format("{}{}{}", hundredthsText(figure / 1000), noBreakSpace, units[index - 1].word);
        return fmt::format("{}{}{}", hundredthsText(figure), noBreakSpace, word);
    }
    return grouped(value);
}

Towards towards(Amount part, Amount goal, Amount smallestUnit)
{
    // With the goal reached, both round the same way, so that equal amounts read the same.
    if (part >= goal)
        return {shortened(part, smallestUnit, Rounding::nearest), shortened(goal, smallestUnit, Rounding::nearest)};
    return {shortened(part, smallestUnit, Rounding::down), shortened(goal, smallestUnit, Rounding::up)};
}

} // namespace

std::string grouped(Amount value)
{
    return grouped(std::string_view(std::to_string(value)));
}

std::string grouped(std::string_view text)
{
    // "10000+", a place beyond the ranking, is grouped as its number is.
    const std::string_view more = text.ends_with('+') ? "+" : "";
    text.remove_suffix(more.size());
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    // A lone "-" or an empty text has no digits after the sign and is returned unchanged, together
    // with any "+" taken off above.
    const bool isWhole = text.size() > sign && text.substr(sign).find_first_not_of("0123456789") == std::string::npos;
    if (!isWhole)
        return std::string(text) + std::string(more);
    // The breaks go in from the right, so an insertion does not shift the places still to come.
    // The position is signed because it may pass below zero: for "12480" it is 2, then -1, which
    // ends the loop.
    std::string digits(text.substr(sign));
    if (digits.size() >= 5)
        for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<std::size_t>(at), noBreakSpace);
    // A loss is written with the minus sign, not the hyphen that the digits came with.
    return (sign ? std::string(minusSign) : "") + digits + std::string(more);
}

std::string spanned(Amount first, Amount last)
{
    return first == last ? grouped(first) : grouped(first) + "–" + grouped(last);
}

std::string signedGrouped(Amount value)
{
    return value < 0 ? std::string(minusSign) + grouped(-value) : "+" + grouped(value);
}

std::string Y(Amount value, Rounding rounding)
{
    return shortened(value, 1'000'000, rounding);
}

std::string YW(Amount value, Rounding rounding)
{
    return shortened(value, 1'000, rounding);
}

Towards towardsY(Amount part, Amount goal)
{
    return towards(part, goal, 1'000'000);
}

std::string outOfY(Amount part, Amount goal)
{
    const Towards shown = towardsY(part, goal);
    return shown.part + "/" + shown.goal;
}

Towards towardsYW(Amount part, Amount goal)
{
    return towards(part, goal, 1'000);
}

double percentOf(Amount part, Amount whole)
{
    if (whole <= 0)
        return 0;
    // Whole division drops the rest: 999 999 of 1 000 000 gives 9999, or 99.99, so that 100
    // appears only once `part` reaches `whole`. The 128 bits keep the product from overflowing.
    const __int128 cut = static_cast<__int128>(part) * 10'000 / whole;
    return static_cast<double>(cut) / 100;
}

// In binary, 0.29 * 100 comes out just under 29, and plain truncation would make it 0.28. A
// product within the tolerance of a whole number is taken as that number; 0.299 gives 29.9, which
// is not, and is cut to 0.29.
double cutPercent(double percent)
{
    const double scaled = percent * 100;
    const double nearest = std::round(scaled);
    // A decimal of hundredths that the division or the reading left a hair below or above its whole hundredth.
    const bool isWhole = std::abs(scaled - nearest) <= 1e-9 * std::max(1.0, std::abs(scaled));
    return (isWhole ? nearest : std::trunc(scaled)) / 100;
}

std::string decimalText(double number)
{
    std::string text = numberText(number);
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    // A figure too large for its digits is written with its exponent, which is not grouped.
    if (text.find_first_of("eE") != std::string::npos) {
        std::ranges::replace(text, '.', ',');
        return text;
    }
    // -0.5 has the whole part "-0", which `stoll` would read as 0 and so lose the sign.
    if (whole == "-0")
        return std::string(minusSign) + "0" + (point == std::string::npos ? "" : ',' + text.substr(point + 1));
    // Without an exponent, `numberText` leaves at most 14 digits, which fit `stoll`.
    return grouped(std::stoll(whole)) + (point == std::string::npos ? "" : ',' + text.substr(point + 1));
}

std::string percentText(double percent)
{
    return fmt::format("{}{}%", decimalText(percent), noBreakSpace);
}

std::string numToch100(std::int64_t number)
{
    return std::to_string(number);
}

std::string_view numToWeek(int day)
{
    constexpr std::array<std::string_view, 7> names{"понедельник", "вторник", "среда",      "четверг",
                                                    "пятница",     "суббота", "воскресенье"};
    return day >= 1 && day <= 7 ? names[static_cast<std::size_t>(day - 1)] : "";
}

// Rounds down after each exchange, not once at the end: 100 raised by 0.5 three times goes 150,
// 225, 337. The cap at 2^62 comes before the cast, because casting a double beyond the integer's
// range is undefined.
Amount sumNeedPoint(const ExchangePrice& price)
{
    auto points = static_cast<double>(price.needIntegral);
    for (int exchange = 0; exchange < price.hadExhange; ++exchange)
        points = std::floor(points * (1 + price.mutiple));
    // The price compounds, so enough exchanges take it beyond any integer.
    return static_cast<Amount>(std::min(points, 0x1p62));
}

std::vector<std::string> quSortConnact(std::vector<int> servers, const std::function<std::string(int)>& label)
{
    // Runs are found by comparing neighbours, which needs the list sorted and free of duplicates:
    // 3, 1, 2, 2, 7 becomes 1, 2, 3, 7 and yields two labels, one for 1 to 3 and one for 7.
    std::ranges::sort(servers);
    servers.erase(std::ranges::unique(servers).begin(), servers.end());
    std::vector<std::string> labels;
    for (std::size_t first = 0; first < servers.size();) {
        std::size_t last = first;
        while (last + 1 < servers.size() && servers[last + 1] - 1 == servers[last])
            ++last;
        labels.push_back(label(servers[first]) + (last > first ? "–" + label(servers[last]) : ""));
        first = last + 1;
    }
    return labels;
}

} // namespace numlib
