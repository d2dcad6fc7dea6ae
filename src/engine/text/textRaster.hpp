// The glyph pictures of one laid-out text, at the scale at which it is shown.
#pragma once

#include "engine/text/textLayout.hpp"

class TextRaster {
public:
    /// `corner` is the text's top left. False while the text is drawn from pictures of another scale: drawn twice more
    /// at the same scale, it becomes sharp. `text` tells whether its scale is still moving.
    bool paint(Painter& painter, const DisplayObject& text, const TextLayout& layout, Point corner,
               std::span<const TextRun> runs, const TextStyle& style);
    /// The text was laid out anew: its pictures go, what is known of the scales at which it is shown stays.
    void forget();

    /// Rasterises, as the painting that follows would at this window's scale or after the text was laid out anew, and
    /// lists the pictures; `toPixels` is what the painter will give.
    void prepare(const Matrix& toPixels, float windowScale, const DisplayObject& text, const TextLayout& layout,
                 float strokeWidth, std::vector<const Picture*>& wanted);

private:
    struct Quad {
        std::shared_ptr<const Picture> picture;
        /// From the text's top left corner, in its own units.
        Rect target;
        int run = 0;
    };

    void rasterise(const TextLayout& layout, float strokeWidth, float newScale);
    /// Rasterises for a window of another scale: at the text's own scale when that is at rest, and while a tween moves
    /// it, with the sharpness of whichever is larger, the window or the text, since a pop comes to rest at the
    /// window's.
    void rasteriseFor(float newWindowScale, float shownScale, const DisplayObject& text, const TextLayout& layout,
                      float strokeWidth);
    void addQuads(std::vector<Quad>& quads, const TextLayout& layout, float outline) const;

    std::vector<Quad> outlines;
    std::vector<Quad> fills;
    /// Pixels to a unit: of the pictures, of the text when it was last drawn, and of the window then.
    float scale = 0;
    float lastShownScale = 0;
    float windowScale = 0;
    int restingPaints = 0;
    bool isForgotten = false;
};
