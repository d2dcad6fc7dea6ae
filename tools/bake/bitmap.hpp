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
/// Where the groups "label1", "label2"… of a drawing of that size put ink, in pixels: its painted labels.
std::vector<Box> labelBoxes(const std::string& svg, int width, int height);
/// PNG or JPEG, by the file's ending. A PNG carries the boxes of its painted labels in its text chunk "labels".
std::string encode(const Bitmap& bitmap, const Path& file, const std::vector<Box>& labels = {});
/// Of bold PT Serif.
double textWidth(const std::string& text, double size);

} // namespace bake
