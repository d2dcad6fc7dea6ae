// The dragging of a knob along a horizontal track, which the switch and the slider share.
#pragma once

#include "engine/display/displayObject.hpp"

namespace gUI {

struct KnobDrag {
    /// The knob stays this near to x = 0 in its parent.
    float reach = 0;
    Callback<> onMoved;
    /// With whether the finger travelled.
    Callback<bool> onEnded;
};

/// A touch on `area` moves `knob` by as much as the finger moves. No list takes such a drag.
void dragKnob(Handle<DisplayObject> area, Handle<DisplayObject> knob, KnobDrag drag);

} // namespace gUI
