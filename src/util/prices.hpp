// A store's price as a Russian store writes it, wherever it is shown: the game's cards and the test store's dialog.
#pragma once

#include "util/value.hpp"

#include <string>
#include <string_view>

namespace prices {

/// The currency that a store charges in unless it names its own: the stand-in store sells in roubles.
constexpr std::string_view roubles = "RUB";

/// `hundredths` of the currency `code`: "75 ₽", "75,99 ₽" with kopecks only where there are some, "21 490 ₽"; another
/// currency by its code after the amount, "1500 KZT".
std::string text(Amount hundredths, std::string_view code = roubles);

} // namespace prices
