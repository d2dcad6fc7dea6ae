/*
 * Checks what players type, swaps reserved characters for codes and back, and takes notices with
 * links apart. `checkInput` measures the raw text, cleans it and then applies the remaining rules
 * to the cleaned text. `escaped` and `restored` share the `reserved` table, where a character's
 * place is its code, so reordering it changes the meaning of texts already encoded.
 */
#include "util/numlib.hpp"

#include "util/russian.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace numlib {
namespace {

/// In the order of their codes, from 1.
constexpr std::string_view reserved = "\\\"',;@#{}|\r\n:[]";

std::string escaped(std::string_view text)
{
    std::string result;
    for (const char byte : text) {
        // Codes count from 1: "@" is the sixth character, so "a@b" becomes "a∀06b". Going byte by
        // byte is enough, as the reserved characters are ASCII and their bytes never occur inside
        // a longer UTF-8 character.
        if (const auto index = reserved.find(byte); index != std::string_view::npos)
            result += fmt::format("{}{:02}", codeMark, index + 1);
        else
            result += byte;
    }
    return result;
}

/// The character whose code `text` begins with.
std::optional<char> leadingCode(std::string_view text)
{
    if (!text.starts_with(codeMark))
        return std::nullopt;
    for (std::size_t index = 0; index < reserved.size(); ++index)
        if (text.substr(codeMark.size()).starts_with(fmt::format("{:02}", index + 1)))
            return reserved[index];
    return std::nullopt;
}

std::string restored(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        const auto character = leadingCode(text);
        result += character.value_or(text.front());
        // A code takes the mark and two digits. Anything else moves on by one byte, so an unknown
        // code such as "∀99" passes through whole, byte after byte.
        text.remove_prefix(character ? codeMark.size() + 2 : 1);
    }
    return result;
}

bool isNameCharacter(char32_t c)
{
    constexpr std::u32string_view signs = U" ~`!+$%^&*()_-=|<>.?/『』〔〕「」";
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= U'Ѐ' && c <= U'ԯ') || signs.find(c) != std::u32string_view::npos;
}

std::string cleaned(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    // In a text of blanks alone the search gives `npos`, which `min` turns into the full length;
    // the text becomes empty, and the `npos + 1` below wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    std::string result(text.substr(0, text.find_last_not_of(whiteSpace) + 1));
    // Joins only runs of spaces; a tab or a line break inside the text stays.
    result.erase(std::unique(result.begin(), result.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                 result.end());
    return result;
}

} // namespace

bool guolvYHR(std::string_view text)
{
    // `decode` moves `position` on, which is why the loop has no step of its own.
    for (std::size_t position = 0; position < text.size();)
        if (!isNameCharacter(utf8::decode(text, position)))
            return false;
    return true;
}

CheckedInput checkInput(std::string_view text, const InputRules& rules)
{
    if (rules.len && common::ulen(text) > *rules.len)
        return {.complaint =
                    fmt::format("Длина не может превышать {}", russian::counted(*rules.len, russian::characters))};
    std::string clean = cleaned(text);
    // Tested after the cleaning, so that blanks alone count as nothing entered.
    if (rules.isRequired && clean.empty())
        return {.complaint = "Вы ничего не ввели"};
    if (rules.isName && !guolvYHR(clean))
        return {.complaint = "Пожалуйста, используйте только русские или латинские буквы и цифры"};
    return {.text = std::move(clean)};
}

std::string transferred(std::string_view text, Transfer direction)
{
    return direction == Transfer::escape ? escaped(text) : restored(text);
}

LinkedText stringChangeUrl(std::string_view text)
{
    // A "#" belongs to the link only once the link has begun in earnest, as the mark of a page's fragment does.
    constexpr std::size_t shortestLink = 5;
    LinkedText parts;
    int markers = 0;
    int signsInRow = 0;
    for (const char byte : text) {
        const bool isSign = byte == '#';
        signsInRow = isSign ? signsInRow + 1 : 0;
        // Equal to 2, not at least 2, so that a run of three signs counts as one marker. The first
        // "#" of the closing marker may already have joined a link of more than five bytes; once
        // the second one shows it to be a marker, it is taken off again.
        if (signsInRow == 2 && ++markers == 2 && parts.link.ends_with('#'))
            parts.link.pop_back();
        if (markers == 0)
            (isSign ? parts.rest : parts.head) += byte;
        else if (markers > 1)
            parts.rest += byte;
        else if (!isSign || parts.link.size() > shortestLink)
            parts.link += byte;
    }
    return parts;
}

} // namespace numlib
