// The skeletal figures and decorations of "assets/bone/".
#pragma once

#include "engine/effects/skeleton.hpp"

namespace gUI {

struct SkeletonOptions {
    Handle<Group> parent;
    /// The folder: "circle", "vip/servant/vip14".
    std::string skeletonName;
    float x = 0;
    float y = 0;
    float scale = 1;
    bool isMirrored = false;
    std::string skin;
    /// The milliseconds that one second of the animation takes.
    Millis timeSpeed = 1000;
};

/// It plays "idle" in a loop. Its origin is the middle of what it shows.
Handle<Skeleton> newSkeletonRole(const SkeletonOptions& options);

} // namespace gUI
