/*
 * Answers questions about two objects of the display tree by climbing parent links, keeping
 * nothing between calls.
 */
#include "engine/display/treeWalk.hpp"

namespace {

/// The object's position among its siblings at each depth. These compare as the objects are drawn.
std::vector<std::ptrdiff_t> drawingOrder(const DisplayObject& start)
{
    std::vector<std::ptrdiff_t> order;
    for (const DisplayObject* object = &start; object->parent(); object = object->parent().get()) {
        const auto siblings = object->parent()->children();
        order.push_back(std::ranges::find(siblings, object, &std::unique_ptr<DisplayObject>::get) - siblings.begin());
    }
    std::ranges::reverse(order);
    return order;
}

} // namespace

bool isDrawnAbove(const DisplayObject& object, const DisplayObject& other)
{
    // Vectors compare at their first difference, so {0, 2} is above {0, 1, 5}. A longer path also
    // beats its own beginning, as {0, 2, 0} beats {0, 2}.
    return drawingOrder(object) > drawingOrder(other);
}

bool isInside(const DisplayObject& object, const DisplayObject& ancestor)
{
    const DisplayObject* above = &object;
    // The climb starts at the object itself, so an object counts as inside itself.
    while (above && above != &ancestor)
        above = above->parent().get();
    return above != nullptr;
}
