/*
 * Sends an icon up, then down to the bottom edge while it drifts sideways and fades, with four
 * tweens on one piece that run side by side and need no further call.
 */
#include "gamelib/awards/awardFlyOut.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "ui/layers.hpp"
#include "util/random.hpp"

namespace gUI {

Handle<Group> flyAward(const AwardEntry& award, Point from)
{
    const Handle<Group> layer = ui::layers().popups;
    const Point start = layer->stageToLocal(from);
    const auto piece = gUI::createIconWithNumNotTap({.parent = layer, .award = award, .x = start.x, .y = start.y});
    piece->mayOverlap = true;
    const float bottom = layer->stageToLocal({0, stageSize.height}).y;
    const float middle = layer->stageToLocal({stageCenter.x, 0}).x - piece->width() / 2 +
                         static_cast<float>(gRandom().between(-flySpread, flySpread));
    piece->tween({.y = start.y - flyRise, .time = flyRiseMs, .easing = easing::outQuart});
    piece->tween({.y = bottom, .time = flyFallMs, .delay = flyRiseMs, .easing = easing::inCubic});
    piece->tween({.x = middle, .time = flyRiseMs + flyFallMs, .easing = easing::inCubic});
    // The fade runs from 300 to 500 ms, past the fall's end at 450, so removal here cuts no other
    // tween short.
    piece->tween({.alpha = 0, .time = flyFadeMs, .delay = flyFadeDelayMs, .onComplete = [piece] { piece.remove(); }});
    return piece;
}

} // namespace gUI
