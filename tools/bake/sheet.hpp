// Packs the frames of an animation into one picture and describes where each lies.
#pragma once

#include "bake/bitmap.hpp"

#include <map>

namespace bake {

class SheetPacker {
public:
    void add(const std::string& name, const Bitmap& frame, bool isTrimmed);
    /// The picture and its descriptor. Frames are numbered in the byte order of their names.
    std::pair<Bitmap, Data> pack() const;

private:
    struct Frame {
        std::size_t picture;
        Box ink;
        int width;
        int height;
    };

    /// Gives each picture its place in rows of this width, and returns the area that they take.
    Box shelve(int width, std::vector<Box>& places) const;

    std::vector<Bitmap> pictures;
    std::map<std::string, Frame> frames;
};

} // namespace bake
