#include "engine/text/textRaster.hpp"

#include "engine/render/painter.hpp"

#include <cmath>

namespace {

// In pixels.
constexpr float largestGlyph = 240;
/// Smaller glyphs come in three horizontal phases; at whole pixels only, their spacing would look uneven.
constexpr float phasedBelow = 36;
/// Paints after the first at the same scale before the text counts as still.
constexpr int paintsAtRest = 2;

bool isSameScale(float one, float other)
{
    return std::abs(one - other) <= one * 1e-4f;
}

float scaleOf(const Matrix& toPixels)
{
    return std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
}

/// The scale of the pictures of a text shown at rest at that scale.
float bestScaleFor(float shownScale, const TextLayout& layout)
{
    return std::min(shownScale, largestGlyph / layout.fontSize);
}

} // namespace

bool TextRaster::paint(Painter& painter, const DisplayObject& text, const TextLayout& layout, Point corner,
                       std::span<const TextRun> runs, const TextStyle& style)
{
    const Matrix toPixels = painter.toPixels();
    const float shownScale = scaleOf(toPixels);
    if (shownScale <= 0 || layout.glyphs.empty())
        return true;
    // A list's rows below its fold: the frame that a scroll brings them into rasterises them before it draws. Ink may
    // reach beyond the text's box by a little.
    if (painter.isClippedAway(Rect::at(corner, layout.size).inset(-layout.fontSize - style.strokeWidth)))
        return true;

    // A scale that changes from frame to frame is a tween's: the pictures are stretched until it comes to rest. Held
    // for one frame only, it is where one tween hands over to the next, as a pop's overshoot does.
    restingPaints = shownScale == lastShownScale ? restingPaints + 1 : 0;
    lastShownScale = shownScale;
    const bool isResting = restingPaints >= paintsAtRest;
    const float bestScale = bestScaleFor(shownScale, layout);
    if (windowScale != painter.windowScale()) {
        rasteriseFor(painter.windowScale(), shownScale, text, layout, style.strokeWidth);
    } else if (isForgotten) {
        // New glyphs take the scale of the pictures before them while the scale moves: a number that counts through a
        // zoom would otherwise be rasterised at every size that the zoom passes.
        rasterise(layout, style.strokeWidth, isResting ? bestScale : scale);
    } else if (isResting && !isSameScale(scale, bestScale)) {
        rasterise(layout, style.strokeWidth, bestScale);
    }

    const bool isUpright = toPixels.b == 0 && toPixels.c == 0 && toPixels.a != 0 && toPixels.d != 0;
    if (isUpright && isSameScale(scale, shownScale)) {
        const Point pixel = toPixels.apply(corner);
        corner =
            corner + Point{(std::round(pixel.x) - pixel.x) / toPixels.a, (std::round(pixel.y) - pixel.y) / toPixels.d};
    }

    const auto draw = [&](const Quad& quad, Color color) {
        painter.drawPicture(*quad.picture, Rect::at({}, quad.picture->size()), quad.target.moved(corner), color);
    };
    for (const Quad& quad : outlines)
        draw(quad, style.strokeColor);
    for (const Quad& quad : fills)
        draw(quad, runs[quad.run].color.value_or(style.color));
    return isSameScale(scale, bestScale);
}

void TextRaster::forget()
{
    outlines.clear();
    fills.clear();
    isForgotten = true;
}

void TextRaster::prepare(const Matrix& toPixels, float newWindowScale, const DisplayObject& text,
                         const TextLayout& layout, float strokeWidth, std::vector<const Picture*>& wanted)
{
    const float shownScale = scaleOf(toPixels);
    if (shownScale <= 0 || layout.glyphs.empty())
        return;
    // As the paint that follows would, but before anything is drawn from the atlas.
    const bool willRest = isSameScale(lastShownScale, shownScale) && restingPaints + 1 >= paintsAtRest;
    const float bestScale = bestScaleFor(shownScale, layout);
    if (windowScale != newWindowScale)
        rasteriseFor(newWindowScale, shownScale, text, layout, strokeWidth);
    else if (isForgotten)
        rasterise(layout, strokeWidth, willRest ? bestScale : scale);
    else if (willRest && !isSameScale(scale, bestScale))
        rasterise(layout, strokeWidth, bestScale);
    // Those of a text that lay outside the view when it was rasterised, as a scroll brings it in, are not on the card
    // yet: placed between draws, two glyphs held up a frame for 12 ms.
    for (const std::vector<Quad>* quads : {&outlines, &fills})
        for (const Quad& quad : *quads)
            wanted.push_back(quad.picture.get());
}

void TextRaster::rasteriseFor(float newWindowScale, float shownScale, const DisplayObject& text,
                              const TextLayout& layout, float strokeWidth)
{
    windowScale = newWindowScale;
    rasterise(layout, strokeWidth,
              bestScaleFor(text.isScaleMoving() ? std::max(shownScale, windowScale) : shownScale, layout));
}

void TextRaster::rasterise(const TextLayout& layout, float strokeWidth, float newScale)
{
    scale = newScale;
    isForgotten = false;
    outlines.clear();
    fills.clear();
    if (strokeWidth > 0)
        addQuads(outlines, layout, strokeWidth * scale);
    addQuads(fills, layout, 0);
}

void TextRaster::addQuads(std::vector<Quad>& quads, const TextLayout& layout, float outline) const
{
    const float size = layout.fontSize * scale;
    const float phases = size < phasedBelow ? 3 : 1;
    quads.reserve(layout.glyphs.size());
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const float x = std::round(glyph.pen.x * scale * phases) / phases;
        const Point pen{std::floor(x), std::round(glyph.pen.y * scale)};
        GlyphImage image = fonts().image({.id = glyph.id, .size = size, .outline = outline, .phase = x - pen.x});
        if (!image.picture)
            continue;
        const Size pixels = image.picture->size();
        const Rect target = Rect::at((pen + image.offset) * (1 / scale), {pixels.width / scale, pixels.height / scale});
        quads.push_back({std::move(image.picture), target, glyph.run});
    }
}
