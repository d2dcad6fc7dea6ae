/*
 * Plays the effects of a training over the hall. Both entry points build on addRising, which makes
 * a group that climbs, fades and removes itself, and the callers put their pictures and text into
 * it. The gain of one heir is spread over time by delayed calls on the parent.
 */
#include "scene/home/heirs/trainingEffects.hpp"

#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/figures/effects.hpp"
#include "scene/home/heirs/heirPanel.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace heirs {
namespace {

constexpr Millis gainInterval = 300, gainTime = 1500, labelTime = 1000;
constexpr Point levelUpAt = family::feetAt - Point{0, 220};
constexpr Point gainAt = family::feetAt - Point{0, 40};

// The climb takes the whole time and the fade its second half: for 1500 ms the fade starts at 750
// and ends with the climb. The removal hangs on the fade, so what is added to the group goes with
// it.
Handle<Group> addRising(Handle<Group> parent, Point at, float rise, Millis time)
{
    const auto rising = newGroup(parent, at.x, at.y);
    rising->mayOverlap = true;
    rising->tween({.y = at.y - rise, .time = time});
    rising->tween({.alpha = 0, .time = time / 2, .delay = time / 2, .onComplete = [rising] { rising.remove(); }});
    return rising;
}

void playGain(Handle<Group> parent, Attribute attribute, Amount gain)
{
    const auto line = addRising(parent, gainAt, 260, gainTime);
    // The picture's file is named after the attribute's number, so renumbering the attributes
    // would change the pictures.
    layout::row({newImage(line, fmt::format("assets/image/heirs/attribute/{}.png", static_cast<int>(attribute))),
                 ui::newStrokeText({.parent = line,
                                    .text = fmt::format("+{}", numlib::grouped(gain)),
                                    .size = 30,
                                    .color = gColor::green,
                                    .offset = 2.5f})},
                {.gap = 8});
}

} // namespace

void playLevelUp(Handle<Group> parent, const Attributes& gained)
{
    gMusic().playEffect("get");
    gMusic().playEffect("up_success");
    const auto light =
        gUI::createEffectSprite({.parent = parent, .name = "lvUp", .x = levelUpAt.x, .y = levelUpAt.y, .time = 800});
    light->setScale(2);
    light->liesOver = std::string(heirPanelName);
    const auto banner = addRising(parent, levelUpAt, 120, labelTime);
    celebration::addParticles(banner, "4", {});
    newImage(banner, "assets/image/heirs/levelUp.png");
    // The attribute's number sets its delay: number 0 starts at once and number 2 after 600 ms. As
    // a line lives for 1500 ms, several are in the air together. The closure copies the gains, for
    // the caller's reference may be gone when it runs. An attribute that gained nothing still gets
    // its line.
    for (const Attribute attribute : allAttributes)
        parent->after(gainInterval * static_cast<int>(attribute),
                      [=] { playGain(parent, attribute, gained[attribute]); });
}

void playSeatLabel(Handle<Group> parent, Point at, bool hasRisen)
{
    newImage(addRising(parent, at, 50, labelTime),
             hasRisen ? "assets/image/heirs/levelUp.png" : "assets/image/heirs/trained.png");
}

} // namespace heirs
