// What a typesetter would find wrong with how a text is set: a line's end between two words that keep together, a
// line that begins with a dash, a text cut short otherwise than with «…», and a figure or a name squeezed too small to
// read.
#pragma once

#include <string>
#include <vector>

class Text;

namespace drive {

/// Where the lines of `text` part a short preposition from its word ("к | вам"), a figure from its unit
/// ("15 | мин."), or begin with a dash, whether the wrap or the text's own line feed parts them; a line for each. A
/// line of its own may begin with a dash, as a reply does. A word set upright, a letter a line, is a fault too.
std::vector<std::string> partedLines(const Text& text);

/// Set smaller than this share of its own size to fit its room, a figure or a name no longer reads at a glance.
constexpr float smallestFittedShare = 0.8f;

/// Whether `text`, where it holds a figure or a name, is set smaller than `smallestFittedShare` of its size to fit.
std::vector<std::string> squeezedFaults(const Text& text);

/// Where a list of items in `text` runs one into the next without a comma ("×2 Кирпичи"), or ends in a blank after its
/// last count.
std::vector<std::string> runTogetherFaults(const Text& text);

/// Where a wrap parts a name in quotes («Ст. чиновник IX ранга»), which keeps to one line; a quoted phrase longer than
/// a name may wrap, and so may the text's own line feed.
std::vector<std::string> partedQuotedNames(const Text& text);

/// Where `text` sets two blanks together, as a doubled space or a space beside the thin spaces about a dash: the line
/// shows a hole there.
std::vector<std::string> doubledBlanks(const Text& text);

/// Whether a text cut short shows its «…» where it was cut: none for one that is not cut, or is cut so.
std::vector<std::string> cutShortFaults(const Text& text);

} // namespace drive
