#include "gamelib/widgets/marks.hpp"

#include "engine/lists/scrollView.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"

#include <algorithm>

namespace gUI {

void setRedDot(Handle<Group> group, bool isShown, std::optional<Point> at)
{
    for (const auto& child : group->childHandles())
        if (child->name() == redDotName)
            child.remove();
    if (!isShown)
        return;
    // The whole dot lies inside the group's bounds, so that it shifts no anchored group and no layout.
    const Rect bounds = group->localBounds();
    const auto dot = newImage(group, mark::redDot);
    dot->setName(std::string(redDotName));
    dot->setPosition(at.value_or(Point{bounds.right - dot->width() / 2, bounds.top + dot->height() / 2}));
}

Handle<Image> createSpinner(Handle<Group> parent, float x, float y)
{
    const auto spinner = newImage(parent, mark::spinner, x, y);
    animations::circle(spinner, 2000);
    return spinner;
}

Handle<Image> addScrollHint(Handle<ScrollView> list, Point at)
{
    constexpr Size size{28, 28};
    constexpr float downward = 90;
    const auto arrow = newImage(list->parent(), mark::arrow, at.x, at.y);
    arrow->setName("moreBelow");
    arrow->shrinkToFit(size);
    arrow->setRotation(downward);
    animations::upDownAction(arrow);
    turnsListOnTap(arrow, list, 1);
    // The list may grow or shrink after this, as its texts are set, and is looked at on every frame.
    const auto follow = [list, arrow] { arrow->setVisible(list && list->distanceToEnd() > 1); };
    follow();
    arrow->eachFrame(follow);
    return arrow;
}

void turnsListOnTap(Handle<DisplayObject> arrow, Handle<ScrollView> list, float direction)
{
    constexpr float page = 0.8f;
    constexpr Millis time = 300;
    gFunc::touchRelease(arrow, [list, direction] {
        const float step = direction * page * list->viewSize().height;
        list->scrollToPosition(
            {.y = std::clamp(list->contentPosition().y - step, list->endPosition().y, 0.f), .time = time});
    });
}

} // namespace gUI
