// Questions about the display tree as a whole: what is drawn over what, and what is shown.
#pragma once

#include "engine/display/group.hpp"

/// A descendant counts as above its ancestor.
bool isDrawnAbove(const DisplayObject& object, const DisplayObject& other);
bool isInside(const DisplayObject& object, const DisplayObject& ancestor);

/// Visits `root` and its descendants in the order of drawing, less those that are hidden or wholly transparent.
template <class Visit>
void forEachShown(DisplayObject& root, Visit&& visit)
{
    if (!root.isVisible() || root.alpha() <= 0)
        return;
    visit(root);
    if (const Group* group = root.asGroup())
        for (const auto& child : group->children())
            forEachShown(*child, visit);
}
