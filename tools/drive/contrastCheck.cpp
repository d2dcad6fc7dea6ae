#include "drive/contrastCheck.hpp"

#include "drive/screenReader.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/text.hpp"
#include "ui/maskLayer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace drive {
namespace {

/// What is less opaque than this is coming or going, and is looked at once it stands.
constexpr float standingOpacity = 0.95f;
/// A pixel of the text this opaque is its letters' fill or their outline; one of none lies between the letters.
constexpr std::uint8_t solidInk = 242;
/// Pixels this near, in each component, are one colour: a pixel of the text this near to its outline's colour is the
/// outline, and one of the stage this near to the text turned black did not change.
constexpr int inkTolerance = 24;
/// A text whose ink the stage shows on less than this share of it is covered, which the layout check judges.
constexpr float seenShare = 0.5f;
/// The letters of a stretch are seen where this share of their fill stands out from what lies around it.
constexpr float standingOutShare = 0.25f;
/// A text is lost where this share of its letters lies on stretches where they do not stand out.
constexpr float lostShare = 0.25f;
/// The ground of a text is what lies this share of a line's height around its letters.
constexpr float nearShare = 0.15f;
/// Smaller than this many pixels high, a text is not measured.
constexpr float smallestMeasured = 6;

struct Pixel {
    std::uint8_t r, g, b, a;
};

Pixel pixelAt(const Bitmap& bitmap, int x, int y)
{
    const std::size_t at = 4 * (static_cast<std::size_t>(y) * bitmap.width + x);
    return {bitmap.pixels[at], bitmap.pixels[at + 1], bitmap.pixels[at + 2], bitmap.pixels[at + 3]};
}

/// The relative lightness of a colour, as the eye weighs its components.
float lightness(Pixel pixel)
{
    const auto linear = [](std::uint8_t component) {
        const float c = static_cast<float>(component) / 255;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(pixel.r) + 0.7152f * linear(pixel.g) + 0.0722f * linear(pixel.b);
}

float ratioOf(float one, float other)
{
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

bool isNear(Pixel one, Pixel other)
{
    return std::abs(one.r - other.r) <= inkTolerance && std::abs(one.g - other.g) <= inkTolerance &&
           std::abs(one.b - other.b) <= inkTolerance;
}

/// Too dark to be told from itself turned black.
bool isDark(Pixel pixel)
{
    return std::max({pixel.r, pixel.g, pixel.b}) <= 2 * inkTolerance;
}

float opacityOf(const DisplayObject& object)
{
    float opacity = 1;
    for (const DisplayObject* above = &object; above; above = above->parent().get())
        opacity *= above->alpha();
    return opacity;
}

/// A square of the text, a line high: the lightness of its letters' fill, of their outline and of the ground
/// around them.
struct Stretch {
    std::vector<float> fill, outline, ground;
};

float median(std::vector<float>& values)
{
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// Whether each pixel lies within `reach` of the text's ink, outline included: the ground that the letters are read
/// against, rather than a picture beside them.
std::vector<bool> nearInkOf(const Bitmap& alone, int reach)
{
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y * alone.width + x); };
    std::vector<bool> across(index(0, alone.height)), near(across.size());
    for (int y = 0; y < alone.height; ++y)
        for (int x = 0; x < alone.width; ++x)
            if (pixelAt(alone, x, y).a > 0)
                for (int at = std::max(0, x - reach); at <= std::min(alone.width - 1, x + reach); ++at)
                    across[index(at, y)] = true;
    for (int y = 0; y < alone.height; ++y)
        for (int x = 0; x < alone.width; ++x)
            if (across[index(x, y)])
                for (int at = std::max(0, y - reach); at <= std::min(alone.height - 1, y + reach); ++at)
                    near[index(x, at)] = true;
    return near;
}

} // namespace

std::optional<float> faintestContrast(Text& text)
{
    if (opacityOf(text) < standingOpacity || text.shownText().find_first_not_of(" \n") == std::string::npos)
        return std::nullopt;
    // Only what its windows let through is measured.
    const Rect ink = text.clippedToContainers(text.stageMatrix().apply(text.inkBounds())).intersected(stageRect);
    const Rect area{std::floor(ink.left), std::floor(ink.top), std::ceil(ink.right), std::ceil(ink.bottom)};
    if (area.width() < smallestMeasured || area.height() < smallestMeasured)
        return std::nullopt;
    // The text alone, the stage, and the stage with the text turned black are drawn alike, pixel for pixel: where the
    // text shows, the stage has its colour, and turning it black changes the stage; where something lies over it,
    // even something of its colour, nothing does.
    const Bitmap alone = renderer().capture(text, area);
    const Bitmap seenStage = renderer().capture(*stage().root(), area, Color::rgb(0x000000));
    const Color tint = text.look().tint;
    text.setTint(Color{0, 0, 0, tint.a});
    const Bitmap blackened = renderer().capture(*stage().root(), area, Color::rgb(0x000000));
    text.setTint(tint);
    const Matrix& toStage = text.stageMatrix();
    const float lineHeight =
        std::max(smallestMeasured, text.fittedSize() * 1.25f * static_cast<float>(std::hypot(toStage.c, toStage.d)));
    const int across = std::max(1, static_cast<int>(std::lround(area.width() / lineHeight)));
    const int down = std::max(1, static_cast<int>(std::lround(area.height() / lineHeight)));
    std::vector<Stretch> stretches(static_cast<std::size_t>(across * down));
    const std::vector<bool> nearInk = nearInkOf(alone, std::max(2, static_cast<int>(nearShare * lineHeight)));
    const Color rim = text.style().strokeColor;
    const Pixel rimPixel{static_cast<std::uint8_t>(std::lround(rim.r * 255)),
                         static_cast<std::uint8_t>(std::lround(rim.g * 255)),
                         static_cast<std::uint8_t>(std::lround(rim.b * 255)), 255};
    const bool isOutlined = text.style().strokeWidth > 0;
    std::vector<float> allGround;
    // The letters' fill and their outline, as drawn alone and as the stage shows them.
    int fill = 0, outline = 0, seenFill = 0, seenOutline = 0;
    for (int y = 0; y < alone.height; ++y)
        for (int x = 0; x < alone.width; ++x) {
            const Pixel own = pixelAt(alone, x, y);
            const Pixel seen = pixelAt(seenStage, x, y);
            Stretch& stretch = stretches[static_cast<std::size_t>(std::min(down - 1, y * down / alone.height) * across +
                                                                  std::min(across - 1, x * across / alone.width))];
            if (own.a == 0 && nearInk[static_cast<std::size_t>(y * alone.width + x)]) {
                stretch.ground.push_back(lightness(seen));
                allGround.push_back(stretch.ground.back());
                continue;
            }
            if (own.a < solidInk)
                continue;
            const bool isRim = isOutlined && isNear(own, rimPixel);
            ++(isRim ? outline : fill);
            // A veil, as a spotlight's dimming or a locked card's shade, mutes on purpose what it lies over.
            if (!isNear(own, seen) || (!isDark(own) && isNear(pixelAt(blackened, x, y), seen)))
                continue;
            ++(isRim ? seenOutline : seenFill);
            (isRim ? stretch.outline : stretch.fill).push_back(lightness(seen));
        }
    // An outline of the letters' own colour is the letters.
    if (fill == 0) {
        std::swap(fill, outline);
        std::swap(seenFill, seenOutline);
        for (Stretch& stretch : stretches)
            std::swap(stretch.fill, stretch.outline);
    }
    if (fill == 0 || static_cast<float>(seenFill) < seenShare * static_cast<float>(fill))
        return std::nullopt;
    const std::optional<float> groundOfAll = allGround.empty() ? std::nullopt : std::optional(median(allGround));

    // The letters of a stretch are read against their outline, or where that does not carry them, against the ground
    // beyond it: each stretch stands out by the better of the two for the share of its fill that stands out most, since
    // where thin strokes meet their outline, the fill's pixels take some of the outline's colour.
    std::vector<std::pair<float, int>> contrasts;
    int letters = 0;
    for (Stretch& stretch : stretches) {
        if (stretch.fill.empty())
            continue;
        const std::optional<float> ground = stretch.ground.empty() ? groundOfAll : median(stretch.ground);
        const std::optional<float> outline =
            stretch.outline.empty() ? std::nullopt : std::optional(median(stretch.outline));
        if (!ground && !outline)
            continue;
        std::vector<float> ratios;
        ratios.reserve(stretch.fill.size());
        for (const float lit : stretch.fill)
            ratios.push_back(std::max(ground ? ratioOf(lit, *ground) : 1, outline ? ratioOf(lit, *outline) : 1));
        const auto at = ratios.begin() + static_cast<std::ptrdiff_t>((1 - standingOutShare) * (std::ssize(ratios) - 1));
        std::ranges::nth_element(ratios, at);
        contrasts.emplace_back(*at, static_cast<int>(stretch.fill.size()));
        letters += contrasts.back().second;
    }
    if (contrasts.empty())
        return std::nullopt;
    std::ranges::sort(contrasts);
    int counted = 0;
    for (const auto& [contrast, fillCount] : contrasts) {
        counted += fillCount;
        if (static_cast<float>(counted) >= lostShare * static_cast<float>(letters))
            return contrast;
    }
    return contrasts.back().first;
}

std::vector<std::string> findFaintTexts()
{
    // What a popup's dimming lies over is not meant to be read until it closes.
    std::vector<std::pair<Text*, std::size_t>> texts;
    // What flies over the screen, as a shower of coins, a gain or a toast, may overlap what it passes: a text is read
    // against what stands beneath it.
    std::vector<std::pair<DisplayObject*, std::size_t>> flying;
    std::size_t order = 0;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        ++order;
        if (dynamic_cast<const ui::MaskLayer*>(&object) && object.alpha() > DisplayObject::touchOnlyAlpha)
            texts.clear();
        if (auto* text = dynamic_cast<Text*>(&object))
            texts.emplace_back(text, order);
        if (object.mayOverlap && (flying.empty() || !isInside(object, *flying.back().first)))
            flying.emplace_back(&object, order);
    });
    std::vector<std::string> faults;
    for (const auto [text, drawnAt] : texts) {
        const DisplayObject& object = *text;
        const Rect letters = text->stageMatrix().apply(text->inkBounds());
        std::vector<DisplayObject*> over;
        for (const auto [flier, flown] : flying)
            if (flown > drawnAt && !isInside(object, *flier) && flier->contentBounds().overlaps(letters)) {
                flier->setVisible(false);
                over.push_back(flier);
            }
        const auto contrast = faintestContrast(*text);
        for (DisplayObject* flier : over)
            flier->setVisible(true);
        if (!contrast || *contrast >= readableContrast)
            continue;
        const Rect ink = text->stageMatrix().apply(text->inkBounds());
        faults.push_back(fmt::format("\"{}\" in {}: its ink stands out from what lies under it by {:.1f} to 1 at "
                                     "{:.0f}, {:.0f} to {:.0f}, {:.0f}",
                                     text->text(), controlOf(object), *contrast, ink.left, ink.top, ink.right,
                                     ink.bottom));
    }
    return faults;
}

} // namespace drive
