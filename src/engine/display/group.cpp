/*
 * Owns its children in a list whose last entry lies in front, and derives its bounds and matrix
 * from them. Every move goes through `release`, which clears the child's holder, and `adopt`,
 * which sets it, so the holder matches the owner.
 */
#include "engine/display/group.hpp"

#include <ranges>

Group::~Group()
{
    // Children go while this is still a group, and find it already dead.
    end();
    owned.clear();
}

void Group::adopt(std::unique_ptr<DisplayObject> child)
{
    child->holder = this;
    // A removed group still takes the child, but ends it at once.
    if (!isAlive())
        child->endSubtree();
    owned.push_back(std::move(child));
    invalidate();
}

std::unique_ptr<DisplayObject> Group::release(const DisplayObject& child)
{
    // The child must be in this group, as the result is used unchecked.
    const auto found = std::find_if(owned.rbegin(), owned.rend(), [&](const auto& own) { return own.get() == &child; });
    auto released = std::move(*found);
    // A reverse iterator's base lies one past its element: for the last of three, `found.base()`
    // is index 3 and `next(found).base()` index 2.
    owned.erase(std::next(found).base());
    released->holder = nullptr;
    invalidate();
    return released;
}

void Group::insert(Handle<DisplayObject> child)
{
    // Starts at this group itself, so inserting it into itself or a descendant throws.
    for (const DisplayObject* above = this; above; above = above->holder)
        if (above == child.get())
            throw std::logic_error("a display object cannot be put inside itself");
    if (!child->holder)
        throw std::logic_error("a display object cannot move while it is being built");
    adopt(child->holder->release(*child));
}

void Group::removeChildren()
{
    // Removal can run actions tied to the child, which may remove more, so both conditions are
    // tested each time.
    while (isAlive() && !owned.empty())
        owned.back()->removeSelf();
}

std::vector<Handle<DisplayObject>> Group::childHandles() const
{
    std::vector<Handle<DisplayObject>> handles;
    for (const auto& child : owned)
        handles.emplace_back(child.get());
    return handles;
}

Handle<DisplayObject> Group::find(std::string_view path) const
{
    const auto slash = path.find('/');
    for (auto child = owned.rbegin(); child != owned.rend(); ++child) {
        const bool isNamed = (*child)->name() == path.substr(0, slash);
        if (isNamed && slash == std::string_view::npos)
            return child->get();
        // For "panel/ok", a group named "panel" is searched for "ok" at any depth, other groups
        // for the whole path.
        if (const Group* group = (*child)->asGroup())
            if (auto found = group->find(isNamed ? path.substr(slash + 1) : path))
                return found;
    }
    return {};
}

void Group::setAnchor(Point anchor)
{
    change(anchorChildren, true);
    DisplayObject::setAnchor(anchor);
}

Rect Group::localBounds() const
{
    if (fixedBounds)
        return *fixedBounds;
    std::optional<Rect> all;
    for (const auto& child : owned) {
        if (!child->isVisible())
            continue;
        // Starts from the first child with an extent, so the origin is not drawn in.
        if (const Rect bounds = child->boundsInParent(); bounds.width() > 0 || bounds.height() > 0)
            all = bounds.united(all.value_or(bounds));
    }
    return all.value_or(Rect{});
}

Matrix Group::matrix() const
{
    if (!anchorChildren)
        return DisplayObject::matrix();
    const Rect bounds = localBounds();
    const Rect placed = anchored(bounds.size());
    // With bounds from 10 to 110 and anchor 0.5, `placed.left` is -50 and the shift -60, which
    // brings the centre, 60, to 0.
    return DisplayObject::matrix() * Matrix{.tx = placed.left - bounds.left, .ty = placed.top - bounds.top};
}

Handle<Group> newGroup(Handle<Group> parent, float x, float y)
{
    auto group = parent->add<Group>();
    group->setPosition(x, y);
    return group;
}

Handle<Container> newContainer(Handle<Group> parent, Size size, float x, float y)
{
    auto container = parent->add<Container>(size);
    container->setPosition(x, y);
    return container;
}
