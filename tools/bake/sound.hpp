// A small synthesiser that plays a score, one note to a line, and encodes it; art/README.md has the notation.
#pragma once

#include "bake/data.hpp"

namespace bake {

constexpr int sampleRate = 44'100;

/// Mono, from -1 to 1.
std::vector<float> playScore(const std::string& score);
/// Goes through ffmpeg, by way of files whose names begin with `scratch`.
std::string encodeMp3(const std::vector<float>& samples, const Path& scratch);

} // namespace bake
