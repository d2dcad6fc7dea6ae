// A film made of still shots, up each of which the camera travels between two fades.
#pragma once

#include "bake/bitmap.hpp"

namespace bake {

/// The shots are of one size, and higher than the film by the camera's travel. Without samples the film is silent.
std::string encodeFilm(const std::vector<Bitmap>& shots, const std::vector<float>& samples, const Path& scratch);

} // namespace bake
