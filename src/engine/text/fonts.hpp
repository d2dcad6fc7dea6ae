// The game's typefaces: shaping with fallback from one to the next, and a bounded cache of rasterised glyphs.
#pragma once

#include "engine/render/picture.hpp"

#include <chrono>

#include <string_view>

struct GlyphId {
    std::uint16_t face = 0;
    std::uint16_t index = 0;
};

/// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    GlyphId id;
    /// The first of the characters that it stands for.
    int character = 0;
    float advance = 0;
    Point offset;
};

/// In pixels.
struct GlyphShape {
    GlyphId id;
    float size = 0;
    /// Above 0 it is the glyph's outline: the glyph grown by this much.
    float outline = 0;
    /// How far right of a whole pixel the pen stands, from 0 to 1.
    float phase = 0;
};

struct GlyphImage {
    /// White; null for a glyph that leaves no ink.
    std::shared_ptr<const Picture> picture;
    /// From the pen to the picture's top left corner, in pixels.
    Point offset;
};

class Fonts : public Service<Fonts> {
public:
    /// Throws when the system lacks the main typeface. A "pglh.ttf" among the resources comes before it.
    Fonts();
    ~Fonts();

    /// From left to right, in the order of the characters. A line feed gives no glyph.
    std::vector<ShapedGlyph> shape(std::u32string_view text, bool isBold);
    /// About the pen, in ems.
    Rect ink(GlyphId glyph) const;
    GlyphImage image(const GlyphShape& shape);

    /// How many glyphs have been rasterised since the start.
    int rasterisedCount() const;
    /// How many of their shapes have been grown into outlines: a glyph's every phase shares its outline.
    int strokedCount() const;
    /// The processor time of the threads that rasterised them, in all.
    std::chrono::nanoseconds rasterisingTime() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

inline Fonts& fonts()
{
    return Fonts::instance();
}
