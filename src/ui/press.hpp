// The one tracker of a finger on a control, and the standard tap that it gives to any display object.
#pragma once

#include "engine/display/displayObject.hpp"

namespace ui {

struct Press {
    /// How far the finger may move, in x or in y, before a list around the control takes the drag.
    float slop = 10;
    /// How long after the finger has lifted `onRelease` runs; the control takes no touch meanwhile.
    Millis delay = 0;
    /// On the stage; the object's content bounds by default. Taken when the touch begins.
    std::function<Rect()> bounds;

    Callback<> onPress;
    /// Whenever the control should change between its pressed and its resting look.
    Callback<bool> onHover;
    /// The touch ended inside the bounds.
    Callback<> onRelease;
};

/// While the object's `isEnabled` is false, touches pass through to what lies beneath.
void trackPress(Handle<DisplayObject> object, Press press);

} // namespace ui

namespace gFunc {

struct TapOptions {
    /// Given to the object, unless empty.
    std::string name;
    /// Played before the action; empty for none.
    std::string sound = "button";
    /// By default the object's present scale, and 0.2 less than that.
    std::optional<float> pressedScale, normalScale;
};

/// The object shrinks under the finger and runs `action` when released. A second call on one object does nothing.
void setTap(Handle<DisplayObject> object, Callback<> action, TapOptions options = {});
/// The same without the shrinking and the sound: for masks and large areas.
void touchRelease(Handle<DisplayObject> object, Callback<> action);

} // namespace gFunc

namespace common {

/// Nothing beneath the object gets touches or taps through it.
void setNoReturn(Handle<DisplayObject> object);

} // namespace common
