/*
 * Reads a laid-out text back through its carets, line count and fitted size, and words what is
 * wrong with its setting as messages. The checks share no state and can run in any order; an empty
 * result means no fault, and `findWordingFaults` puts the text and its control before each
 * message. Those that look at single characters decode the shown text to UTF-32 first, so that an
 * index into it serves as a caret index too. `encoded` turns pieces back into UTF-8 for the
 * messages.
 */
#include "drive/typesettingCheck.hpp"

#include "engine/text/text.hpp"
#include "util/typesetting.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

namespace drive {
namespace {

std::string encoded(std::u32string_view characters)
{
    std::string text;
    for (const char32_t c : characters)
        utf8::append(text, c);
    return text;
}

bool isEdge(char32_t c)
{
    return c == U' ' || c == U'\n';
}

} // namespace

std::vector<std::string> partedLines(const Text& text)
{
    if (text.lineCount() < 2)
        return {};
    const std::u32string characters = utf8::decoded(text.shownText());
    const std::u32string_view all = characters;
    // A word set upright, a letter a line, parts no words, but Russian is never set so.
    const bool isOneWord = characters.find(U' ') == std::u32string::npos;
    std::vector<std::string> faults;
    // A letter a line has a line feed between every two letters: three letters hold two feeds, and
    // 2 * 2 + 1 reaches the size of 5. "Сл\nо\nво" gives 5 against 7 and passes.
    if (isOneWord && text.lineCount() > 2 && std::ranges::count(characters, U'\n') * 2 + 1 >= std::ssize(characters))
        faults.emplace_back("it is set upright, a letter a line");
    // A line begins where the caret's top differs from that of the character before, which finds
    // wraps and written line feeds alike.
    for (std::size_t at = 1; at < characters.size(); ++at) {
        const bool beginsLine = text.caretAt(static_cast<int>(at)).top != text.caretAt(static_cast<int>(at - 1)).top;
        // A line that the text begins itself may begin with a dash, as a reply does.
        const bool isWritten = characters[at - 1] == U'\n';
        // A break inside a word, with neither a blank nor a line feed before it, is passed over.
        if (!beginsLine || (characters[at - 1] != U' ' && !isWritten) || isEdge(characters[at]) ||
            (isWritten && (isOneWord || characters[at] == U'—' || characters[at] == U'–')))
            continue;
        // Steps back over the break and the blanks before it to the last word of the upper line.
        // With "к вам" wrapped after "к", `at` is 2, `end` 1 and `start` 0, which leaves "к" and
        // "вам" to compare.
        std::size_t end = at - 1;
        while (end > 0 && characters[end - 1] == U' ')
            --end;
        std::size_t start = end;
        while (start > 0 && !isEdge(characters[start - 1]))
            --start;
        std::size_t next = at;
        while (next < characters.size() && !isEdge(characters[next]))
            ++next;
        const std::u32string_view before = all.substr(start, end - start), after = all.substr(at, next - at);
        // A label that the text sets over its figure by its own line feed heads a stack ("Близость красавицы:" over
        // "1204"); only a wrap may not part them.
        if (isWritten && before.ends_with(U':'))
            continue;
        // `before` is empty after an empty line, where there is no word to part.
        if (!before.empty() && typesetting::keepsTogether(before, after))
            faults.push_back(
                fmt::format("a line ends in \"{}\" before \"{}\" on the next", encoded(before), encoded(after)));
    }
    return faults;
}

std::vector<std::string> squeezedFaults(const Text& text)
{
    // The fitted size and the tighter of the two scales multiply: 18 of 24 at a scale of 0.9 is
    // 0.675, reported as 68%.
    const float share = text.fittedSize() / text.style().size * std::min(text.xScale(), text.yScale());
    if (share >= smallestFittedShare)
        return {};
    const std::string shown = text.shownText();
    if (!text.isPlayersWriting() && std::ranges::none_of(shown, [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return {fmt::format("it is set at {:.0f}% of its size", share * 100)};
}

std::vector<std::string> runTogetherFaults(const Text& text)
{
    const std::u32string characters = utf8::decoded(text.shownText());
    const auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    // Ё lies outside the range А–Я in Unicode, so it is tested by itself.
    const auto isCapital = [](char32_t c) { return (c >= U'А' && c <= U'Я') || c == U'Ё'; };
    std::vector<std::string> faults;
    for (std::size_t at = characters.find(U'×'); at != std::u32string::npos; at = characters.find(U'×', at + 1)) {
        std::size_t end = at + 1;
        // A no-break space may group the digits of a count, as in "×10 000", and does not end it.
        while (end < characters.size() && (isDigit(characters[end]) || characters[end] == U'\u00a0'))
            ++end;
        // A comma straight after the count ends the item properly; only a plain blank there is
        // looked into.
        if (end == at + 1 || end >= characters.size() || characters[end] != U' ')
            continue;
        const std::u32string_view count = std::u32string_view(characters).substr(at, end - at);
        if (end + 1 == characters.size())
            faults.push_back(fmt::format("it ends in a blank after \"{}\"", encoded(count)));
        else if (isCapital(characters[end + 1]))
            faults.push_back(fmt::format("\"{}\" runs into the next item without a comma", encoded(count)));
    }
    return faults;
}

std::vector<std::string> partedQuotedNames(const Text& text)
{
    if (text.lineCount() < 2)
        return {};
    const std::u32string characters = utf8::decoded(text.shownText());
    std::vector<std::string> faults;
    for (std::size_t open = characters.find(U'«'); open != std::u32string::npos;
         open = characters.find(U'«', open + 1)) {
        const std::size_t close = characters.find(U'»', open);
        // With no closing quote from here on, no later opening one can have its pair either.
        if (close == std::u32string::npos)
            break;
        const std::u32string_view quoted = std::u32string_view(characters).substr(open, close - open + 1);
        // The length is in UTF-8 bytes, two to a Cyrillic letter, and takes in one of the two
        // quotes: «Ли Бо» counts as 11.
        if (encoded(quoted).size() - std::string_view("»").size() > typesetting::longestQuotedName)
            continue;
        // Runs up to the closing quote itself, so a break just before it counts; one fault is
        // enough for a name.
        for (std::size_t at = open + 1; at <= close; ++at)
            if (characters[at - 1] != U'\n' &&
                text.caretAt(static_cast<int>(at)).top != text.caretAt(static_cast<int>(at - 1)).top) {
                faults.push_back(fmt::format("a line parts the name {}", encoded(quoted)));
                break;
            }
    }
    return faults;
}

std::vector<std::string> doubledBlanks(const Text& text)
{
    const auto isBlank = [](char32_t c) {
        return c == U' ' || c == U'\u00a0' || c == U'\u2007' || c == U'\u2009' || c == U'\u200a' || c == U'\u202f';
    };
    const std::u32string characters = utf8::decoded(text.shownText());
    std::vector<std::string> faults;
    for (std::size_t at = 1; at < characters.size(); ++at)
        if (isBlank(characters[at - 1]) && isBlank(characters[at])) {
            std::size_t start = at - 1;
            while (start > 0 && !isBlank(characters[start - 1]) && characters[start - 1] != U'\n')
                --start;
            faults.push_back(fmt::format("it sets two blanks together after \"{}\"",
                                         encoded(std::u32string_view(characters).substr(start, at - 1 - start))));
            // Skips the rest of the run, so that three blanks in a row make one fault, not two.
            while (at < characters.size() && isBlank(characters[at]))
                ++at;
        }
    return faults;
}

std::vector<std::string> cutShortFaults(const Text& text)
{
    if (!text.isCutShort())
        return {};
    const std::string shown = text.shownText();
    // A full stop left before the «…» is still a fault.
    if (shown.ends_with("…") && !shown.ends_with(".…"))
        return {};
    return {fmt::format("it is cut short as \"{}\", without «…» for what was cut", shown)};
}

} // namespace drive
