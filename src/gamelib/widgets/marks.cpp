#include "gamelib/widgets/marks.hpp"

#include "ui/animations.hpp"

namespace gUI {

void setRedDot(Handle<Group> group, bool isShown, std::optional<Point> at)
{
    constexpr std::string_view name = "redDot";
    for (const auto& child : group->childHandles())
        if (child->name() == name)
            child.remove();
    if (!isShown)
        return;
    // The whole dot lies inside the group's bounds, so that it shifts no anchored group and no layout.
    const Rect bounds = group->localBounds();
    const auto dot = newImage(group, mark::redDot);
    dot->setName(std::string(name));
    dot->setPosition(at.value_or(Point{bounds.right - dot->width() / 2, bounds.top + dot->height() / 2}));
}

Handle<Image> createSpinner(Handle<Group> parent, float x, float y)
{
    const auto spinner = newImage(parent, mark::spinner, x, y);
    animations::circle(spinner, 2000);
    return spinner;
}

} // namespace gUI
