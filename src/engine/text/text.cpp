/*
 * Holds the runs and style of a text and answers questions about its lines, carets and ink from
 * one cached layout. The layout is computed at the first question after construction or after a
 * change of runs or style, and measuring, painting and glyph preparation then share it. A static
 * list collects the texts whose glyphs await rasterising; `takeRenewed` empties it as they are
 * done.
 */
#include "engine/text/text.hpp"

#include "engine/text/textRaster.hpp"
#include "util/utf8.hpp"

#include <cmath>

// Holds plain pointers, so the destructor must take a text out before it dies. `isRenewed` mirrors
// membership, which keeps each text in the list at most once.
std::vector<const Text*> Text::renewed;

Text::Text(std::vector<TextRun> runs, TextStyle style) : textRuns(std::move(runs)), textStyle(style)
{
    markRenewed();
}

Text::~Text()
{
    if (isRenewed)
        std::erase(renewed, this);
}

std::string Text::text() const
{
    std::string joined;
    for (const TextRun& run : textRuns)
        joined += run.text;
    return joined;
}

void Text::setText(std::string text)
{
    // A single run with a colour of its own does not count as equal, since the new run takes the
    // style's colour.
    if (textRuns.size() == 1 && textRuns.front().text == text && !textRuns.front().color)
        return;
    textRuns.assign(1, {std::move(text)});
    dropLayout();
}

void Text::setRuns(std::vector<TextRun> runs)
{
    if (textRuns == runs)
        return;
    textRuns = std::move(runs);
    dropLayout();
}

void Text::setStyle(const TextStyle& style)
{
    if (textStyle == style)
        return;
    textStyle = style;
    dropLayout();
}

void Text::setColor(Color color)
{
    // The layout stays, because its glyphs record only their run; colours are handed over at each
    // paint.
    change(textStyle.color, color);
}

void Text::setStrokeColor(Color color)
{
    change(textStyle.strokeColor, color);
}

int Text::lineCount() const
{
    return layout().lineCount;
}

float Text::fittedSize() const
{
    return layout().fontSize;
}

bool Text::isCutShort() const
{
    return layout().isCut;
}

std::string Text::shownText() const
{
    std::string shown;
    for (const char32_t character : layout().characters)
        utf8::append(shown, character);
    return shown;
}

Rect Text::inkBounds() const
{
    const float size = layout().fontSize;
    std::optional<Rect> covered;
    for (const PlacedGlyph& glyph : layout().glyphs) {
        // Scales the glyph's ink by the font size, then moves it to the pen: at size 20, ink 0.5
        // wide covers 10.
        const Rect ink =
            Matrix{.a = size, .d = size, .tx = glyph.pen.x, .ty = glyph.pen.y}.apply(fonts().ink(glyph.id));
        if (!ink.isEmpty())
            covered = covered ? covered->united(ink) : ink;
    }
    // The negative inset widens the box by the stroke on every side. A text of blanks alone gives
    // an empty rectangle.
    return covered ? covered->inset(-textStyle.strokeWidth).moved(corner()) : Rect{};
}

Rect Text::caretAt(int index) const
{
    const std::vector<Point>& carets = layout().carets;
    // There is one caret more than there are characters, so even an empty text has one. In a text
    // of three characters, index 9 becomes 3.
    const Point top = carets[std::clamp(index, 0, static_cast<int>(carets.size()) - 1)];
    return Rect::at(corner() + top, {0, layout().lineHeight});
}

int Text::indexNear(Point point) const
{
    const std::vector<Point>& carets = layout().carets;
    // Carets are the tops of lines; taking off half a line compares the point with their middles.
    const Point wanted = point - corner() - Point{0, layout().lineHeight / 2};
    // Pairs compare by height first, so a caret on the nearest line wins over one on another line
    // that is closer sideways.
    const auto lineThenColumn = [&](Point caret) {
        return std::pair(std::abs(caret.y - wanted.y), std::abs(caret.x - wanted.x));
    };
    return static_cast<int>(std::ranges::min_element(carets, {}, lineThenColumn) - carets.begin());
}

Rect Text::localBounds() const
{
    return anchored(layout().size);
}

void Text::paint(Painter& painter) const
{
    if (!raster)
        raster = std::make_unique<TextRaster>();
    if (!raster->paint(painter, *this, layout(), corner(), textRuns, textStyle)) {
        invalidate();
        markRenewed();
    }
}

void Text::prepareGlyphs(const Matrix& toPixels, float windowScale, std::vector<const Picture*>& wanted) const
{
    if (!raster)
        raster = std::make_unique<TextRaster>();
    raster->prepare(toPixels, windowScale, *this, layout(), textStyle.strokeWidth, wanted);
}

const TextLayout& Text::layout() const
{
    // The reference returned holds only until `dropLayout` runs.
    if (!cachedLayout)
        cachedLayout = std::make_unique<TextLayout>(TextLayout::of(textRuns, textStyle));
    return *cachedLayout;
}

void Text::dropLayout()
{
    cachedLayout.reset();
    if (raster)
        raster->forget();
    invalidate();
    markRenewed();
}

void Text::markRenewed() const
{
    if (!std::exchange(isRenewed, true))
        renewed.push_back(this);
}

Point Text::corner() const
{
    const Rect bounds = localBounds();
    return {bounds.left, bounds.top};
}

Size measureText(std::string_view text, const TextStyle& style)
{
    const TextRun run{std::string(text)};
    return TextLayout::of({&run, 1}, style).size;
}
