// What a Russian typesetter keeps on one line: a short preposition with its word, a figure with its unit.
#pragma once

#include <string>
#include <string_view>

namespace typesetting {

/// Whether a line's end may not fall on the blank between the word `before` and the word `after` that follows it, as
/// each stands between blanks, with its punctuation: "к" and "вам", "(в" and "пути)", "15" and "мин.", "1,19" and
/// "млн", "5" and "%", a word and the dash after it ("—"). A one-letter word, and a preposition, conjunction or
/// particle of two letters, keeps with the next; a figure keeps with the unit or the counted noun after it, and a label
/// ending in a colon with the figure after it ("Боеспособность:" and "1,23").
bool keepsTogether(std::u32string_view before, std::u32string_view after);

/// The longest text in quotes, in bytes from its «, that is a name and keeps to a line; a longer one is a quoted
/// phrase, which may wrap.
constexpr std::size_t longestQuotedName = 40;

/// The text with no-break blanks in each name in quotes, so that no line parts it: "достичь должности «Ст. чиновник IX
/// ранга»".
std::string withQuotedNamesWhole(std::string text);

} // namespace typesetting
