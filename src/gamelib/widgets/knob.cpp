/*
 * Moves a knob along x by touches on an area. The start of a touch takes the stage's focus and
 * notes the grip, moves set x within the reach, and the end reports whether the finger travelled;
 * a touch that has lost the focus is let go.
 */
#include "gamelib/widgets/knob.hpp"

#include "engine/display/stage.hpp"

#include <cmath>

void gUI::dragKnob(Handle<DisplayObject> area, Handle<DisplayObject> knob, KnobDrag drag)
{
    // A finger is never quite still during a tap.
    static constexpr float tremor = 3;
    area->onTouch([area, knob, drag = std::move(drag), grip = 0.f, hasTravelled = false](const Touch& touch) mutable {
        const float finger = knob->parent()->stageToLocal(touch.at).x;
        if (touch.phase == Touch::Phase::began) {
            stage().setFocus(area);
            knob->cancelTweens();
            // Keeps the knob from jumping under the finger: touched at 30 with the knob at 20, the
            // grip is 10, and a finger at 45 puts it at 35.
            grip = finger - knob->x();
            hasTravelled = false;
        } else if (stage().focus() != area) {
            return false;
        } else if (touch.isOver()) {
            tryCall(drag.onEnded, hasTravelled);
        } else {
            // Once true it stays so, even if the finger comes back to its start.
            hasTravelled = hasTravelled || std::abs(touch.at.x - touch.start.x) > tremor;
            knob->setX(std::clamp(finger - grip, -drag.reach, drag.reach));
            tryCall(drag.onMoved);
        }
        return true;
    });
    area->onTap([](Point) { return true; });
}
