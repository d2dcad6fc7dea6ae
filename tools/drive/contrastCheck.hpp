// Whether each text on a shot can be told from what it lies on: its ink, outline included, against the pixels
// around its letters, measured as a reader's eye would, by the ratio of their lightness.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Bitmap;
class Text;

namespace drive {

/// Below this ratio of lightness between a text's ink and its ground, the letters are lost (white on white is 1).
constexpr float readableContrast = 3;

/// The lightness ratio of the ink of `text` against its ground over the letters where it is faintest, as `shot`, a
/// capture of the whole stage, shows them; none where the text is covered, fading or too small to be measured.
std::optional<float> faintestContrast(const Text& text, const Bitmap& shot);

/// The texts on `shot` that their ground swallows, a line each.
std::vector<std::string> findFaintTexts(const Bitmap& shot);

} // namespace drive
