// PNG and JPEG files: their size without decoding, their pixels, and writing them.
#pragma once

#include "engine/render/picture.hpp"

namespace imageFile {

std::optional<Size> measure(const Path& file);
std::optional<Bitmap> load(const Path& file);
/// PNG for the ending ".png", JPEG otherwise.
[[nodiscard]] bool save(Bitmap bitmap, const Path& file);

} // namespace imageFile
