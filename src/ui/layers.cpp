#include "ui/layers.hpp"

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"

namespace ui {

Layers::Layers()
{
    // Panoramas and sliding panels reach beyond the stage, and must not show in the window's bands.
    const auto frame = newContainer(stage().root(), stageSize);
    frame->fixBounds(stageRect);
    const auto add = [&](const char* name) {
        const auto layer = newGroup(frame);
        layer->setName(name);
        return layer;
    };
    scenes = add("scenes");
    guide = add("guide");
    hint = add("hint");
    popups = add("popups");
    shields = add("shields");
    alertGroup = add("alertGroup");
    loadingGroup = add("loadingGroup");
    toasts = add("toasts");
}

Layers::~Layers()
{
    if (scenes)
        scenes->parent().remove();
}

Guard touchShield(std::string reason)
{
    const auto shield = newTouchArea(layers().shields, stageRect);
    shield->setName(std::move(reason));
    shield->onTouch([](const Touch&) { return true; });
    shield->onTap([](Point) { return true; });
    return Guard([shield] { shield.remove(); });
}

} // namespace ui
