#include "gamelib/hud/spotlight.hpp"

#include "engine/display/shapes.hpp"
#include "ui/animations.hpp"
#include "ui/gColor.hpp"
#include "ui/press.hpp"
#include "ui/sprite9Image.hpp"

namespace gUI {

Handle<Group> createCanTouchArea(Handle<Group> parent, Rect hole)
{
    const auto blocker = newGroup(parent);
    for (const Rect strip :
         {Rect{hole.left, 0, hole.right, hole.top}, Rect{hole.left, hole.bottom, hole.right, stageSize.height},
          Rect{0, 0, hole.left, stageSize.height}, Rect{hole.right, 0, stageSize.width, stageSize.height}})
        if (!strip.isEmpty())
            common::setNoReturn(newRect(blocker, strip, gColor::black));
    return blocker;
}

Handle<DisplayObject> createSpotlightFrame(Handle<Group> parent, Rect hole)
{
    const auto frame = ui::newSprite9Image({.parent = parent,
                                            .name = "spotlight",
                                            .path = "assets/image/hud/spotlight.png",
                                            .width = hole.width() + 44,
                                            .height = hole.height() + 54,
                                            .x = hole.center().x,
                                            .y = hole.center().y});
    animations::breathingAlpha(frame, {.showAlpha = 1, .hideAlpha = 0.5f});
    return frame;
}

} // namespace gUI
