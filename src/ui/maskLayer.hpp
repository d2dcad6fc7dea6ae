// The full-screen dark rectangle under a popup: it dims what lies behind and swallows every touch.
#pragma once

#include "engine/display/shapes.hpp"

namespace ui {

class MaskLayer : public Shape {
public:
    explicit MaskLayer(float alpha = touchOnlyAlpha);

    /// Runs after a touch on the mask has ended: "tap anywhere to close".
    Callback<> onRelease;
};

/// It covers the stage when `parent` stands at the stage's origin.
Handle<MaskLayer> newMaskLayer(Handle<Group> parent, float alpha = DisplayObject::touchOnlyAlpha);

} // namespace ui
