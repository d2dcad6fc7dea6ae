// What a typesetter would find wrong with how a text is set: a line's end between two words that keep together, a
// line that begins with a dash, and a text cut short otherwise than with «…».
#pragma once

#include <string>
#include <vector>

class Text;

namespace drive {

/// Where the lines of `text` part a short preposition from its word ("к | вам"), a figure from its unit
/// ("15 | мин."), or begin with a dash, whether the wrap or the text's own line feed parts them; a line for each. A
/// line of its own may begin with a dash, as a reply does. A word set upright, a letter a line, is a fault too.
std::vector<std::string> partedLines(const Text& text);

/// Whether a text cut short shows its «…» where it was cut: none for one that is not cut, or is cut so.
std::vector<std::string> cutShortFaults(const Text& text);

} // namespace drive
