/*
 * Decodes, encodes, steps through and cleans UTF-8. `decode` alone judges whether a sequence is
 * valid, while `next` and `previous` look just for continuation bytes. `decode` and `next` move at
 * least one byte from any position inside the text, which is what ends the loops built on them.
 */
#include "util/utf8.hpp"

#include <algorithm>

namespace {

unsigned byteOf(char byte)
{
    return static_cast<unsigned char>(byte);
}

bool isContinuation(char byte)
{
    return (byteOf(byte) & 0xc0) == 0x80;
}

bool isLead(char byte)
{
    // 0xc0 and 0xc1 could begin only overlong forms, and bytes above 0xf4 only code points past
    // U+10FFFF.
    return byteOf(byte) < 0x80 || (byteOf(byte) >= 0xc2 && byteOf(byte) <= 0xf4);
}

} // namespace

namespace utf8 {

// `position` must lie inside the text. A fault consumes the first byte alone, so what follows is
// read afresh: 0xd0 and then "A" give `replacement` and "A".
char32_t decode(std::string_view text, std::size_t& position)
{
    const char lead = text[position++];
    if (byteOf(lead) < 0x80)
        return byteOf(lead);
    if (!isLead(lead))
        return replacement;

    const std::size_t following = byteOf(lead) >= 0xf0 ? 3 : byteOf(lead) >= 0xe0 ? 2 : 1;
    const std::string_view rest = text.substr(position, following);
    if (rest.size() < following || !std::ranges::all_of(rest, isContinuation))
        return replacement;
    // The mask keeps the lead's payload: five bits with one byte following, four with two, three
    // with three. 0xd0 0x96 gives 0x10, then 0x10 << 6 | 0x16 = 0x416, "Ж".
    char32_t codePoint = byteOf(lead) & (0x3f >> following);
    for (const char byte : rest)
        codePoint = codePoint << 6 | (byteOf(byte) & 0x3f);

    constexpr char32_t shortestFrom[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    // Refuses overlong forms: 0xe0 0x80 0x80 would decode to 0, below the 0x800 where three bytes
    // begin.
    if (codePoint < shortestFrom[following] || codePoint > 0x10ffff || isSurrogate)
        return replacement;
    position += following;
    return codePoint;
}

void append(std::string& text, char32_t codePoint)
{
    const int following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    constexpr char32_t leadMarks[] = {0, 0xc0, 0xe0, 0xf0};
    // The product binds before the shift: 0x416 has one byte following, so the lead is 0xc0 | 0x10
    // = 0xd0.
    text += static_cast<char>(leadMarks[following] | codePoint >> 6 * following);
    for (int left = following - 1; left >= 0; --left)
        text += static_cast<char>(0x80 | (codePoint >> 6 * left & 0x3f));
}

std::size_t previous(std::string_view text, std::size_t position)
{
    // Steps back at least one byte unless already at 0.
    while (position > 0 && isContinuation(text[--position])) {
    }
    return position;
}

std::size_t next(std::string_view text, std::size_t position)
{
    while (position < text.size() && ++position < text.size() && isContinuation(text[position])) {
    }
    return position;
}

std::u32string decoded(std::string_view text)
{
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();)
        characters += decode(text, at);
    return characters;
}

std::string_view prefix(std::string_view text, int count)
{
    std::size_t end = 0;
    // A count of 0 or below gives an empty view, and one past the end the whole text.
    for (; count > 0 && end < text.size(); --count)
        end = next(text, end);
    return text.substr(0, end);
}

std::string sanitized(std::string_view text, bool keepLineFeeds)
{
    std::string clean;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t codePoint = decode(text, position);
        if (codePoint == '\n' || codePoint == '\t')
            clean += codePoint == '\n' && keepLineFeeds ? '\n' : ' ';
        else if (codePoint != replacement && !isControl(codePoint))
            append(clean, codePoint);
    }
    return clean;
}

} // namespace utf8

namespace common {

int ulen(std::string_view text)
{
    // Counts lead bytes without decoding. Bytes above 0xf4 count too, though `ustring` leaves them
    // out.
    return static_cast<int>(
        std::ranges::count_if(text, [](char byte) { return byteOf(byte) < 128 || byteOf(byte) > 193; }));
}

std::vector<std::string> ustring(std::string_view text)
{
    std::vector<std::string> characters;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        end = utf8::next(text, start);
        // Drops a piece that begins with a stray continuation byte; a character cut short stays as
        // it is.
        if (isLead(text[start]))
            characters.emplace_back(text.substr(start, end - start));
    }
    return characters;
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b". There is at least one piece, and an empty
// separator leaves the text whole.
std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (std::size_t found = 0; !separator.empty() && (found = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

} // namespace common
