#include "scene/home/collection/collectEffect.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "ui/gMusic.hpp"
#include "util/random.hpp"

namespace collection {
namespace {

constexpr int iconCount = 24;
constexpr float iconSize = 56;
constexpr Millis longestDelay = 500;
constexpr Millis fadeTime = 500;
constexpr Millis flightTime = 350;
/// A portion's gain rises this far while the next, half a second behind, comes up a line's height and more below it;
/// it fades quickly once it stops, before the next comes near.
constexpr float labelRise = 120;
constexpr Millis labelTime = 1000;
constexpr Millis labelFade = 100;

Point randomPointIn(Rect area)
{
    return {static_cast<float>(gRandom().uniform(area.left, area.right)),
            static_cast<float>(gRandom().uniform(area.top, area.bottom))};
}

/// The gains of the portions, above every shower of icons, so that those of a later portion fly behind them.
Handle<Group> gainsOver(const Handle<Group>& parent)
{
    for (const auto& child : parent->childHandles())
        if (child->name() == "gains") {
            child->toFront();
            return Handle<Group>(child->asGroup());
        }
    const auto gains = newGroup(parent);
    gains->setName("gains");
    return gains;
}

void raiseLabel(Handle<Group> layer, const CollectEffect& effect)
{
    const auto label = gUI::createGainLine({.parent = gainsOver(effect.parent),
                                            .award = effect.portion,
                                            .x = effect.to.x,
                                            .y = effect.to.y + labelRise + 40});
    // It fades once it has risen clear of the card's heading, which would show through its trail.
    label->tween({.y = label->y() - labelRise, .time = labelTime, .onComplete = [label, layer] {
                      label->tween({.alpha = 0, .time = labelFade, .onComplete = [label, layer] {
                                        label.remove();
                                        layer.remove();
                                    }});
                  }});
}

} // namespace

void playCollectEffect(const CollectEffect& effect)
{
    gMusic().playEffect("get");
    const auto layer = newGroup(effect.parent);
    layer->mayOverlap = true;
    gainsOver(effect.parent);

    std::array<Millis, iconCount> delays{};
    std::ranges::generate(delays, [] { return static_cast<Millis>(gRandom().between(1, longestDelay)); });
    for (const Millis delay : delays) {
        const auto icon = gUI::createAwardIcon(layer, effect.portion, iconSize);
        icon->setPosition(randomPointIn(effect.from.inset(iconSize)));
        icon->setAlpha(0);
        icon->tween({.alpha = 1, .time = fadeTime, .delay = delay});
        icon->tween({.x = effect.to.x,
                     .y = effect.to.y,
                     .time = flightTime,
                     .delay = delay + fadeTime,
                     .easing = easing::inQuad,
                     .onComplete = [icon] { icon.remove(); }});
    }
    const auto [soonest, latest] = std::ranges::minmax(delays);
    layer->after(soonest + fadeTime + flightTime, effect.onFirstArrival);
    layer->after(latest + fadeTime, [=] { raiseLabel(layer, effect); });
}

} // namespace collection
