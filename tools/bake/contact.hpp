// Lays baked pictures side by side under their names, for looking them over.
#pragma once

#include "bake/data.hpp"

namespace bake {

struct ContactOptions {
    Path output;
    /// Pictures, and folders of them.
    std::vector<Path> inputs;
    /// The longer side of a picture's place, in pixels.
    int cell = 180;
    int framesPerSheet = 4;
};

void writeContactSheet(const ContactOptions& options);

} // namespace bake
