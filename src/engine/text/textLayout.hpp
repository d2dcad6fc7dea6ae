// Breaks runs of text into lines and places their glyphs. Nothing here depends on the window's scale.
#pragma once

#include "engine/text/fonts.hpp"
#include "engine/text/text.hpp"

struct PlacedGlyph {
    GlyphId id;
    int run = 0;
    /// On the baseline.
    Point pen;
};

/// Points are measured from the text's top left corner.
struct TextLayout {
    static TextLayout of(std::span<const TextRun> runs, const TextStyle& style);

    Size size;
    /// The style's, or less where the text was fitted.
    float fontSize = 0;
    float lineHeight = 0;
    int lineCount = 0;
    /// What went beyond the last line was cut and ends in «…».
    bool isCut = false;
    /// What is set: the runs' characters without control characters, or, of a cut text, what is kept and its «…».
    std::u32string characters;
    std::vector<PlacedGlyph> glyphs;
    /// The top of the caret before each of `characters`, and after the last.
    std::vector<Point> carets;
};
