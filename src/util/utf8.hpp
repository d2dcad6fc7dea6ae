// Texts are UTF-8 bytes that may arrive broken: counting, cutting and mending them by characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

constexpr char32_t replacement = 0xfffd;

/// The code point at `position`, which moves past it. A byte that begins none gives `replacement`.
char32_t decode(std::string_view text, std::size_t& position);
void append(std::string& text, char32_t codePoint);
/// Every code point of the text, as `decode` reads them.
std::u32string decoded(std::string_view text);
/// Where the character before, or after, the one at `position` begins; the text's ends at the most.
std::size_t previous(std::string_view text, std::size_t position);
std::size_t next(std::string_view text, std::size_t position);

constexpr bool isControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7f && codePoint < 0xa0);
}

/// The first `count` characters.
std::string_view prefix(std::string_view text, int count);
/// Without broken bytes and control characters. A tab becomes a blank, and so does a line feed unless it is kept.
std::string sanitized(std::string_view text, bool keepLineFeeds = false);

} // namespace utf8

namespace common {

/// The number of characters.
int ulen(std::string_view text);
/// The characters, without the bytes that belong to none.
std::vector<std::string> ustring(std::string_view text);
/// The stretches between separators, empty ones included: there is always one more than there are separators.
std::vector<std::string> split(std::string_view text, std::string_view separator);

} // namespace common
