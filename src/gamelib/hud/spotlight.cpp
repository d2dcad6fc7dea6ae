/*
 * Builds the parts of a spotlight from one hole in stage coordinates: black strips that cover the
 * rest of the stage, and a pulsing frame about the hole. The functions share no state, so the
 * strips and the frame match only if the caller passes both the same hole.
 */
#include "gamelib/hud/spotlight.hpp"

#include "engine/display/shapes.hpp"
#include "ui/animations.hpp"
#include "ui/gColor.hpp"
#include "ui/press.hpp"
#include "ui/sprite9Image.hpp"

namespace gUI {
namespace {

/// How far the spotlight's frame reaches beyond its hole on each side.
constexpr float frameReachAcross = 22, frameReachDown = 27;

} // namespace

// The side strips take the full height and the other two just the hole's width, so none overlap
// and a see-through black is nowhere doubled. A hole that starts at x = 0 leaves an empty left
// strip, which is skipped.
Handle<Group> createCanTouchArea(Handle<Group> parent, Rect hole, Dimmed dimmed)
{
    const auto blocker = newGroup(parent);
    for (const Rect strip :
         {Rect{hole.left, 0, hole.right, hole.top}, Rect{hole.left, hole.bottom, hole.right, stageSize.height},
          Rect{0, 0, hole.left, stageSize.height}, Rect{hole.right, 0, stageSize.width, stageSize.height}})
        if (!strip.isEmpty()) {
            const auto shade = newRect(blocker, strip, gColor::black);
            if (dimmed == Dimmed::blocked)
                common::setNoReturn(shade);
        }
    return blocker;
}

// A hole from (100, 100) to (200, 160) gives (78, 73) to (222, 187); one with its left at 10 would
// reach -12 and is cut at the stage's edge.
Rect spotlightFrameArea(Rect hole)
{
    // At an edge of the stage the frame keeps to the stage, a little tighter on that side.
    return Rect{hole.left - frameReachAcross, hole.top - frameReachDown, hole.right + frameReachAcross,
                hole.bottom + frameReachDown}
        .intersected(stageRect);
}

Handle<DisplayObject> createSpotlightFrame(Handle<Group> parent, Rect hole)
{
    // Size and centre both come from the cut area, so near an edge the frame is not centred on the
    // hole.
    const Rect around = spotlightFrameArea(hole);
    const auto frame = ui::newSprite9Image({.parent = parent,
                                            .name = "spotlight",
                                            .path = "assets/image/hud/spotlight.png",
                                            .width = around.width(),
                                            .height = around.height(),
                                            .x = around.center().x,
                                            .y = around.center().y});
    animations::breathingAlpha(frame, {.showAlpha = 1, .hideAlpha = 0.5f});
    return frame;
}

} // namespace gUI
