// Darkens and locks the whole stage but one rectangle. `parent` stands at the stage's origin.
#pragma once

#include "engine/display/group.hpp"

namespace gUI {

constexpr float spotlightDim = 0.5f;

/// Black, until the caller sets its alpha. Only the hole lets touches through.
Handle<Group> createCanTouchArea(Handle<Group> parent, Rect hole);
/// The breathing frame about a hole. It takes no touches.
Handle<DisplayObject> createSpotlightFrame(Handle<Group> parent, Rect hole);

} // namespace gUI
