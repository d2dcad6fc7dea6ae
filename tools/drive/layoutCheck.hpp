// What a player would find wrong with the layout of a shot: texts that meet, lie under a picture, leave their plate
// or the stage, are cut by their container or set too small, and plates that leave the stage.
#pragma once

#include "engine/render/picture.hpp"
#include "util/lifetime.hpp"

#include <map>
#include <string>
#include <vector>

namespace drive {

/// Keeps the pixels of the pictures that it has looked at, for the rest of the run.
class LayoutCheck {
public:
    /// Runs `step`, which should move the clock a little, and describes each fault among what stayed in place through
    /// it, over every layer that is drawn.
    std::vector<std::string> faults(const Callback<>& step);

    /// How opaque the picture is at a point of its pixels, from 0 to 1.
    float opacityOf(const Picture& picture, Point pixel) { return colorOf(picture, pixel).a; }
    /// The picture's colour at a point of its pixels; white and opaque for one whose pixels cannot be read.
    Color colorOf(const Picture& picture, Point pixel);
    /// The part of the picture, in its own coordinates, that holds its opaque pixels; empty where none is.
    Rect inkOf(const Picture& picture);

private:
    std::map<Path, Bitmap> decoded;
    std::map<Path, Rect> inks;
};

} // namespace drive
