// Whether each text on a shot can be told from what it lies on: its ink, outline included, against the pixels
// around its letters, measured as a reader's eye would, by the ratio of their lightness.
#pragma once

#include <optional>
#include <string>
#include <vector>

class Text;

namespace drive {

/// Below this ratio of lightness between a text's ink and its ground, the letters are lost (white on white is 1).
constexpr float readableContrast = 3;

/// The lightness ratio of the ink of `text` against its ground over the letters where it is faintest, as the stage
/// shows them; none where the text is covered, fading or too small to be measured. The text is turned black for a
/// moment to tell where it shows.
std::optional<float> faintestContrast(Text& text);

/// The texts on the stage that their ground swallows, a line each.
std::vector<std::string> findFaintTexts();

} // namespace drive
