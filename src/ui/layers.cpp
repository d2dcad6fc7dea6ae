/*
 * Creates the game's display layers inside one frame of the stage's size, and offers two helpers
 * that use them: a search for a place clear of people, and a shield against touches.
 */
#include "ui/layers.hpp"

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"

#include <algorithm>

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
    // The calls set the order of the layers in the frame, so a new one must be added at its proper
    // depth.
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
    // Removing the shared parent takes all the layers with it; the check covers a tree that is
    // already gone.
    if (scenes)
        scenes->parent().remove();
}

// Returns the vertical shift for `area`. A result of 0 means either that it is clear already or
// that no clear place was found.
float clearOfPeople(Rect area)
{
    // Fine enough to slip between two heads, and a gap about what it spares.
    constexpr float step = 4, gap = 8;
    const auto& shown = layers().peopleShown;
    const std::vector<Rect> people = shown ? shown() : std::vector<Rect>{};
    const auto isClear = [&](float by) {
        const Rect moved = area.moved({0, by});
        return moved.top >= stageRect.top && moved.bottom <= stageRect.bottom &&
               std::ranges::none_of(people, [&](Rect person) { return person.inset(-gap).overlaps(moved); });
    };
    if (people.empty() || isClear(0))
        return 0;
    // Tries -4, 4, -8, 8 and so on, so the nearest place wins, and the upper one at equal
    // distance.
    for (float by = step; by < stageRect.height(); by += step) {
        if (isClear(-by))
            return -by;
        if (isClear(by))
            return by;
    }
    return 0;
}

// Each call adds its own area, and its guard removes just that one, so overlapping shields hold
// until the last is gone.
Guard touchShield(std::string reason)
{
    const auto shield = newTouchArea(layers().shields, stageRect);
    shield->setName(std::move(reason));
    shield->onTouch([](const Touch&) { return true; });
    shield->onTap([](Point) { return true; });
    return Guard([shield] { shield.remove(); });
}

} // namespace ui
