// Pictures in memory: drawn from SVG, cut, read and written.
#pragma once

#include "bake/data.hpp"

#include <cstdint>

namespace bake {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {}

    /// The smallest box that holds all that is visible; one pixel when nothing is.
    Box inkBounds() const;
    Bitmap cut(Box box) const;
    void paste(const Bitmap& other, int x, int y);
    bool operator==(const Bitmap&) const = default;

    int width = 0;
    int height = 0;
    /// Premultiplied ARGB, row by row.
    std::vector<std::uint32_t> pixels;
};

Bitmap drawSvg(const std::string& svg, int width, int height);
/// Where the groups "label1", "label2"… (for `kind` "label") of a drawing of that size put ink, in pixels: its painted
/// labels, or with "face" its painted faces.
std::vector<Box> inkBoxes(const std::string& svg, std::string_view kind, int width, int height);

/// What a picture shows that the screens keep in view: the words and the faces painted into it.
struct PaintedBoxes {
    std::vector<Box> labels;
    std::vector<Box> faces;
};

/// PNG or JPEG, by the file's ending. A PNG carries the boxes of its painted labels in its text chunk "labels", and
/// those of its faces in "faces".
std::string encode(const Bitmap& bitmap, const Path& file, const PaintedBoxes& painted = {});
/// Of bold PT Serif.
double textWidth(const std::string& text, double size);

} // namespace bake
