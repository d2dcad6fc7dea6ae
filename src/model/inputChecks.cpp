/*
 * Tests typed text for blankness, for characters that are not allowed, and for plain Latin letters
 * and digits.
 */
#include "model/inputChecks.hpp"

#include "util/utf8.hpp"

#include <algorithm>

namespace {

bool isBlank(std::string_view text)
{
    constexpr char32_t ideographicSpace = 0x3000;
    // decode moves the position on by a whole character; empty text skips the loop and counts as
    // blank.
    for (std::size_t position = 0; position < text.size();)
        if (const char32_t character = utf8::decode(text, position); character != ' ' && character != ideographicSpace)
            return false;
    return true;
}

} // namespace

std::optional<std::string_view> checkContent(std::string_view message)
{
    if (isBlank(message))
        return "Заполните поле";
    if (message.find('\\') != std::string_view::npos)
        return "Нельзя использовать знак «\\»";
    if (message.find('"') != std::string_view::npos)
        return "Нельзя использовать прямые кавычки";
    return std::nullopt;
}

bool isHasSymbols(std::string_view text)
{
    return text.find_first_of("|;,\r\n:[]") != std::string_view::npos;
}

namespace gFunc {

bool isLettersAndDigits(std::string_view text)
{
    // Explicit ranges keep the locale out of it, and the bytes of a Cyrillic letter fall outside
    // all three.
    return std::ranges::all_of(text, [](char byte) {
        return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    });
}

} // namespace gFunc
