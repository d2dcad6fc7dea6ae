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
/// PNG or JPEG, by the file's ending.
std::string encode(const Bitmap& bitmap, const Path& file);
/// Of bold PT Serif.
double textWidth(const std::string& text, double size);

} // namespace bake
