/*
 * Builds the stage-wide black shape and ties its touch release to `onRelease`.
 */
#include "ui/maskLayer.hpp"

#include "ui/gColor.hpp"
#include "ui/press.hpp"

namespace ui {

MaskLayer::MaskLayer(float alpha) : Shape(stageSize, 0, gColor::black)
{
    setName("mask");
    setPosition(stageCenter);
    setAlpha(std::max(alpha, touchOnlyAlpha));
    // Reads `onRelease` at the release, so it may be set later; the copy survives a callback that
    // replaces it.
    gFunc::touchRelease(this, [this] { tryCall(Callback<>(onRelease)); });
    common::setNoReturn(this);
}

Handle<MaskLayer> newMaskLayer(Handle<Group> parent, float alpha)
{
    return parent->add<MaskLayer>(alpha);
}

} // namespace ui
