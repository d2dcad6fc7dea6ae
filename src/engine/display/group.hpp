// A display object that owns others, and the container that clips them. Widgets, rows and pages derive from Group.
#pragma once

#include "engine/display/displayObject.hpp"

#include <optional>
#include <span>
#include <string_view>

class Group : public DisplayObject {
public:
    Group() : DisplayObject(true) {}
    ~Group() override;

    /// Builds a `T` and puts it on top of the children. It has no parent yet while its constructor runs.
    template <std::derived_from<DisplayObject> T, class... Args>
    Handle<T> add(Args&&... args)
    {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        const Handle<T> handle = child.get();
        adopt(std::move(child));
        return handle;
    }
    void adopt(std::unique_ptr<DisplayObject> child);
    /// Moves an object here from its present parent, on top; its coordinates stay as they are.
    void insert(Handle<DisplayObject> child);
    void removeChildren();

    /// From the bottom to the top. Adding or removing a child invalidates it; `childHandles` is a copy.
    std::span<const std::unique_ptr<DisplayObject>> children() const { return owned; }
    std::vector<Handle<DisplayObject>> childHandles() const;
    int numChildren() const { return static_cast<int>(owned.size()); }
    /// The topmost descendant of that name; "coins/collect" is a "collect" somewhere inside a "coins".
    Handle<DisplayObject> find(std::string_view path) const;

    /// Gives the group an extent of its own, for layout, in place of that of its visible children.
    void fixBounds(Rect bounds) { change(fixedBounds, std::optional(bounds)); }
    /// Whether the children are drawn and touched only inside `localBounds`.
    bool clipsChildren() const { return isClipping; }

    /// Turns `anchorChildren` on.
    void setAnchor(Point anchor) override;
    Rect localBounds() const override;
    Matrix matrix() const override;

protected:
    bool isClipping = false;

private:
    friend class DisplayObject;
    std::unique_ptr<DisplayObject> release(const DisplayObject& child);

    std::vector<std::unique_ptr<DisplayObject>> owned;
    std::optional<Rect> fixedBounds;
    bool anchorChildren = false;
};

/// A group that shows only what lies within a rectangle about its origin.
class Container : public Group {
public:
    explicit Container(Size size)
    {
        isClipping = true;
        Container::setSize(size);
    }
    void setSize(Size size) override { fixBounds(Rect::around({}, size)); }
};

inline Group* DisplayObject::asGroup()
{
    return isGroup ? static_cast<Group*>(this) : nullptr;
}

inline const Group* DisplayObject::asGroup() const
{
    return isGroup ? static_cast<const Group*>(this) : nullptr;
}

Handle<Group> newGroup(Handle<Group> parent, float x = 0, float y = 0);
Handle<Container> newContainer(Handle<Group> parent, Size size, float x = 0, float y = 0);
