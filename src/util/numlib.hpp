// Numbers as the screens show them, and the checking and escaping of what players type.
#pragma once

#include "util/value.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numlib {

/// An id that the player types must lie below this.
constexpr std::int64_t MaxInt = 2147483648;

/// Shortened from a million up: "999999", "1.23 млн.", "2 млрд.".
std::string Y(Amount value);
/// Shortened from a thousand up, without a blank: "999", "1.5тыс.", "1.23млрд.".
std::string YW(Amount value);
std::string numToch100(std::int64_t number = 1);
/// From 1, Monday, to 7; empty for any other.
std::string_view numToWeek(int day);
/// Cut down to hundredths.
double numPointTwo(double number);

/// Whether a name holds only Latin and Cyrillic letters, digits, blanks and harmless signs.
bool guolvYHR(std::string_view text);

struct InputRules {
    /// In characters, counted before the cleaning.
    std::optional<int> len;
    bool isRequired = false;
    /// Allows only what `guolvYHR` does.
    bool isName = false;
};
struct CheckedInput {
    std::string text;
    /// What to tell the player; empty when the text is good.
    std::string complaint;
};
/// Trims a typed text, joins its runs of blanks and holds it to `rules`. Screens call `inputLimit`, which also
/// complains.
CheckedInput checkInput(std::string_view text, const InputRules& rules = {});

/// The servers' formats reserve fifteen characters; a player's text carries them as codes, "∀01" to "∀15".
enum class Transfer { escape, restore };
std::string transferred(std::string_view text, Transfer direction = Transfer::restore);

struct LinkedText {
    std::string head;
    std::string link;
    std::string rest;

    bool operator==(const LinkedText&) const = default;
};
/// Splits a notice around the link between its "##" markers.
LinkedText stringChangeUrl(std::string_view text);

struct ExchangePrice {
    Amount needIntegral = 100;
    int hadExhange = 0;
    /// The share by which each exchange raises the price.
    double mutiple = 0;
};
Amount sumNeedPoint(const ExchangePrice& price);

/// The labels of servers in ascending order, with each run of neighbours joined: "1-3", "7".
std::vector<std::string> quSortConnact(std::vector<int> servers, const std::function<std::string(int)>& label);

} // namespace numlib
