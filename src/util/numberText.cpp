/*
 * Turns numbers into text and back without regard to the locale, since `std::from_chars` never
 * consults it and fmt does so only when asked. The parsers go through `parseWhole`, which trims
 * blanks and accepts a text only if nothing is left over, so "12x" gives no number.
 */
#include "util/numberText.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text)
{
    text = trimmed(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

std::string numberText(double number)
{
    return fmt::format("{:.14g}", number);
}

std::optional<double> parseNumber(std::string_view text)
{
    const auto number = parseWhole<double>(text);
    // `from_chars` also reads "inf" and "nan" as doubles; they are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> parseInteger(std::string_view text)
{
    return parseWhole<std::int64_t>(text);
}

TypedWhole parseTyped(std::string_view text, WholeRange range)
{
    using Fault = TypedWhole::Fault;
    text = trimmed(text);
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // A lone "-" leaves no digits and is `notWhole`, as is "+5".
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    // Digits too many for 64 bits are a number all the same, only out of every range.
    const auto number = parseWhole<std::int64_t>(text);
    // After the check of the digits, parsing can fail only by overflow, so a missing number means
    // out of range.
    if (!number || *number < range.least || *number > range.most)
        return {.fault = Fault::outOfRange};
    return {.value = *number, .fault = Fault::none};
}
