// Numbers to text and back, the same way everywhere and in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// At most 14 significant digits and no trailing zeros: 3, 0.1, 1e+15.
std::string numberText(double number);

/// The whole text as a finite number; blanks around it are allowed.
std::optional<double> parseNumber(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);

/// The bounds of a number field, both included.
struct WholeRange {
    std::int64_t least = 0;
    std::int64_t most = 0;
};
/// The ids that players type (of players, alliances, squads' leaders): above 0 and within 31 bits.
inline constexpr WholeRange typedIds{1, 2147483647};

/// What a player typed into a number field, read once and checked before anything is sent.
struct TypedWhole {
    enum class Fault { none, notWhole, outOfRange };

    std::int64_t value = 0;
    Fault fault = Fault::notWhole;

    explicit operator bool() const { return fault == Fault::none; }
};
/// Digits alone, with an optional minus and blanks around them. A fraction, an exponent or any other text is
/// `notWhole`; a whole number outside the range, however many digits it has, is `outOfRange`.
TypedWhole parseTyped(std::string_view text, WholeRange range);
