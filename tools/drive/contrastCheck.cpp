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
/// A pixel of the text this opaque is ink (or outline); one of none lies between the letters.
constexpr std::uint8_t solidInk = 242;
/// A shot's pixel this near to the ink, in each component, shows the ink: the text is not covered there.
constexpr int inkTolerance = 24;
/// A text whose ink the shot shows on less than this share of it is covered, which the layout check judges.
constexpr float seenShare = 0.5f;
/// The letters of a stretch are seen where this share of its ink stands out; an outline is ink too, so that a thin
/// dark rim carries light letters over a light ground.
constexpr float standingOutShare = 0.3f;
/// A text is lost where this share of its ink lies on stretches where it does not stand out.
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

float opacityOf(const DisplayObject& object)
{
    float opacity = 1;
    for (const DisplayObject* above = &object; above; above = above->parent().get())
        opacity *= above->alpha();
    return opacity;
}

/// A square of the text, a line high: its ink's lightness and its ground's.
struct Stretch {
    std::vector<float> ink, ground;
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

std::optional<float> faintestContrast(const Text& text, const Bitmap& shot)
{
    if (opacityOf(text) < standingOpacity || text.shownText().find_first_not_of(" \n") == std::string::npos)
        return std::nullopt;
    const Rect shotArea = Rect::at({}, {static_cast<float>(shot.width), static_cast<float>(shot.height)});
    // Only what its windows let through is measured.
    const Rect ink = text.clippedToContainers(text.stageMatrix().apply(text.inkBounds())).intersected(shotArea);
    const Rect area{std::floor(ink.left), std::floor(ink.top), std::ceil(ink.right), std::ceil(ink.bottom)};
    if (area.width() < smallestMeasured || area.height() < smallestMeasured)
        return std::nullopt;
    const Bitmap alone = renderer().capture(text, area);
    const Matrix& toStage = text.stageMatrix();
    const float lineHeight =
        std::max(smallestMeasured, text.fittedSize() * 1.25f * static_cast<float>(std::hypot(toStage.c, toStage.d)));
    const int across = std::max(1, static_cast<int>(std::lround(area.width() / lineHeight)));
    const int down = std::max(1, static_cast<int>(std::lround(area.height() / lineHeight)));
    std::vector<Stretch> stretches(static_cast<std::size_t>(across * down));
    const std::vector<bool> nearInk = nearInkOf(alone, std::max(2, static_cast<int>(nearShare * lineHeight)));
    std::vector<float> allGround;
    int solid = 0;
    for (int y = 0; y < alone.height; ++y)
        for (int x = 0; x < alone.width; ++x) {
            const Pixel own = pixelAt(alone, x, y);
            const Pixel seen = pixelAt(shot, static_cast<int>(area.left) + x, static_cast<int>(area.top) + y);
            Stretch& stretch = stretches[static_cast<std::size_t>(std::min(down - 1, y * down / alone.height) * across +
                                                                  std::min(across - 1, x * across / alone.width))];
            if (own.a == 0 && nearInk[static_cast<std::size_t>(y * alone.width + x)]) {
                stretch.ground.push_back(lightness(seen));
                allGround.push_back(stretch.ground.back());
            } else if (own.a >= solidInk) {
                ++solid;
                if (isNear(own, seen))
                    stretch.ink.push_back(lightness(seen));
            }
        }
    int seenInk = 0;
    for (const Stretch& stretch : stretches)
        seenInk += static_cast<int>(stretch.ink.size());
    if (solid == 0 || allGround.empty() || static_cast<float>(seenInk) < seenShare * static_cast<float>(solid))
        return std::nullopt;
    const float groundOfAll = median(allGround);

    // Each stretch stands out by the ratio that the share of its ink that stands out most reaches.
    std::vector<std::pair<float, int>> contrasts;
    for (Stretch& stretch : stretches) {
        if (stretch.ink.empty())
            continue;
        const float ground = stretch.ground.empty() ? groundOfAll : median(stretch.ground);
        std::vector<float> ratios;
        ratios.reserve(stretch.ink.size());
        for (const float lit : stretch.ink)
            ratios.push_back(ratioOf(lit, ground));
        const auto at = ratios.begin() + static_cast<std::ptrdiff_t>((1 - standingOutShare) * (std::ssize(ratios) - 1));
        std::ranges::nth_element(ratios, at);
        contrasts.emplace_back(*at, static_cast<int>(stretch.ink.size()));
    }
    std::ranges::sort(contrasts);
    int counted = 0;
    for (const auto& [contrast, inkCount] : contrasts) {
        counted += inkCount;
        if (static_cast<float>(counted) >= lostShare * static_cast<float>(seenInk))
            return contrast;
    }
    return contrasts.back().first;
}

std::vector<std::string> findFaintTexts(const Bitmap& shot)
{
    // What a popup's dimming lies over is not meant to be read until it closes.
    std::vector<const Text*> texts;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        if (dynamic_cast<const ui::MaskLayer*>(&object) && object.alpha() > DisplayObject::touchOnlyAlpha)
            texts.clear();
        if (const auto* text = dynamic_cast<const Text*>(&object))
            texts.push_back(text);
    });
    std::vector<std::string> faults;
    for (const Text* text : texts) {
        const DisplayObject& object = *text;
        const auto contrast = faintestContrast(*text, shot);
        if (contrast && *contrast < readableContrast)
            faults.push_back(fmt::format("\"{}\" in {}: its ink stands out from what lies under it by {:.1f} to 1",
                                         text->text(), controlOf(object), *contrast));
    }
    return faults;
}

} // namespace drive
