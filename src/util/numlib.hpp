// Numbers as the screens show them, and the checking and escaping of what players type.
#pragma once

#include "util/value.hpp"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numlib {

/// An id that the player types must lie below this.
constexpr std::int64_t MaxInt = 2147483648;

/// Between a figure and its unit, and between the groups of a long figure's digits.
constexpr std::string_view noBreakSpace = "\u00a0";
/// The sign of a loss: "−5", never a hyphen.
constexpr std::string_view minusSign = "\u2212";

/// How a shortened figure treats the hundredths that it drops.
enum class Rounding { nearest, down, up };

/// A whole number, its digits grouped by threes from five digits up: "9999", "12 480", "−1 000 000", a loss with the
/// minus sign.
std::string grouped(Amount value);
/// The same of a whole number that came written in digits, however long, or of a place beyond a ranking, "10000+";
/// any other text stays as it is.
std::string grouped(std::string_view text);
/// Only whole numbers are grouped: a fraction or a flag would be cut to a whole number without a word.
template <class T>
    requires std::floating_point<T> || std::same_as<T, bool>
std::string grouped(T) = delete;
/// A gain or a loss, its sign always written, a loss with the minus sign: "+12 480", "−5", "+0".
std::string signedGrouped(Amount value);
/// The figures from `first` to `last`, both grouped: "51–100", "10 001–51 500"; one figure when they are the same.
std::string spanned(Amount first, Amount last);
/// Shortened from a million up: "999 999", "1,23 млн", "1 млрд", the unit after a no-break space. Nearest rounding
/// carries into the next unit: 999 999 999 reads "1 млрд", and a thousand milliards "1 трлн".
std::string Y(Amount value, Rounding rounding = Rounding::nearest);
/// Shortened from a thousand up: "999", "1,5 тыс.", "18 тыс.", "1,23 млрд".
std::string YW(Amount value, Rounding rounding = Rounding::nearest);

/// A figure and the goal that it heads for, shortened so that the figure reads as the goal only once it reaches it:
/// short of the goal, the figure rounds down and the goal up.
struct Towards {
    std::string part;
    std::string goal;
};
Towards towardsY(Amount part, Amount goal);
Towards towardsYW(Amount part, Amount goal);
/// The two of `towardsY` as the bars write them: "29 092/53 222", "4,99 млн/5 млн".
std::string outOfY(Amount part, Amount goal);

std::string numToch100(std::int64_t number = 1);
/// From 1, Monday, to 7; empty for any other.
std::string_view numToWeek(int day);
/// The share of `part` in `whole` in percent, cut down to hundredths on whole numbers, so that no rounding of the
/// division takes it below the exact value: 346000 of 4000000 is 8.65. 0 when `whole` is not above 0.
double percentOf(Amount part, Amount whole);
/// A percentage that came written as a decimal, cut down to hundredths of the decimal as written: 0.29 stays 0.29.
double cutPercent(double percent);
/// A percentage as a player reads it: "8,65 %", "100 %", with a decimal comma and a no-break space.
std::string percentText(double percent);
/// A figure with its decimals, written with a decimal comma: "1,5", "12".
std::string decimalText(double number);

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
/// What each code begins with.
constexpr std::string_view codeMark = "∀";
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
