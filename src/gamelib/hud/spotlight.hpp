// Darkens and locks the whole stage but one rectangle. `parent` stands at the stage's origin.
#pragma once

#include "engine/display/group.hpp"

namespace gUI {

constexpr float spotlightDim = 0.5f;

enum class Dimmed { blocked, passes };

/// Black, until the caller sets its alpha. Only the hole lets touches through, unless what is dimmed still `passes`
/// them on.
Handle<Group> createCanTouchArea(Handle<Group> parent, Rect hole, Dimmed dimmed = Dimmed::blocked);
/// Where the frame about a hole lies on the stage.
Rect spotlightFrameArea(Rect hole);
/// The breathing frame about a hole. It takes no touches.
Handle<DisplayObject> createSpotlightFrame(Handle<Group> parent, Rect hole);

} // namespace gUI
