// PNG and JPEG files: their size without decoding, their pixels, and writing them.
#pragma once

#include "engine/render/picture.hpp"

namespace imageFile {

std::optional<Size> measure(const Path& file);
/// The boxes, in pixels, of the labels and the faces painted into a PNG file, as the bake wrote them; none for any
/// other file.
Picture::Painted paintedBoxes(const Path& file);
std::optional<Bitmap> load(const Path& file);
/// PNG for the ending ".png", JPEG otherwise.
[[nodiscard]] bool save(Bitmap bitmap, const Path& file);

} // namespace imageFile
