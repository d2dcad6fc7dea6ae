#include "engine/display/displayObject.hpp"

#include "engine/display/stage.hpp"
#include "engine/render/picture.hpp"

namespace {

/// What was hidden or wholly transparent, as a popup that pops in is when it is built, comes into sight: the next
/// frame looks for its pictures, to decode them together before it draws rather than one by one as it draws them.
void comeIntoSight()
{
    if (Pictures::exists())
        pictures().lookAgain();
}

} // namespace

DisplayObject::~DisplayObject() = default;

void DisplayObject::setAlpha(float alpha)
{
    const float clamped = std::clamp(alpha, 0.f, 1.f);
    if (opacity <= 0 && clamped > 0)
        comeIntoSight();
    change(opacity, clamped);
}

void DisplayObject::setVisible(bool isVisible)
{
    if (!visible && isVisible)
        comeIntoSight();
    change(visible, isVisible);
}

Handle<Group> DisplayObject::parent() const
{
    return holder;
}

DisplayObject* DisplayObject::parentObject() const
{
    return holder;
}

void DisplayObject::invalidate() const
{
    stage().requestRedraw();
}

void DisplayObject::endSubtree()
{
    end();
    if (const Group* group = asGroup())
        for (const auto& child : group->children())
            child->endSubtree();
}

void DisplayObject::removeSelf()
{
    if (!isAlive() || !holder)
        return;
    endSubtree();
    stage().removed.push_back(holder->release(*this));
    stage().untie();
}

void DisplayObject::goesWith(Handle<DisplayObject> owner, Callback<> action)
{
    if (!action)
        action = [self = Handle<DisplayObject>(this)] { self.remove(); };
    stage().ties.push_back({.dependent = this, .owner = std::move(owner), .action = std::move(action)});
    // An owner that has already gone takes it at once.
    stage().untie();
}

void DisplayObject::toFront()
{
    if (Group* group = holder)
        group->adopt(group->release(*this));
}

void DisplayObject::toBack()
{
    toFront();
    if (holder)
        std::ranges::rotate(holder->owned, holder->owned.end() - 1);
}

void DisplayObject::shrinkToFit(Size room)
{
    const Size own = localBounds().size();
    if (own.width > 0 && own.height > 0)
        setScale(std::min({1.f, room.width / own.width, room.height / own.height}));
}

bool DisplayObject::isShown() const
{
    const DisplayObject* object = this;
    for (; object->holder; object = object->holder)
        if (!object->visible || object->opacity <= 0)
            return false;
    return object == stage().root().get();
}

void DisplayObject::setMask(Mask mask)
{
    if (!mask.picture)
        stencil.reset();
    else if (stencil)
        *stencil = std::move(mask);
    else
        stencil = std::make_unique<Mask>(std::move(mask));
    invalidate();
}

Matrix DisplayObject::stageMatrix() const
{
    return holder ? holder->stageMatrix() * matrix() : matrix();
}

Rect DisplayObject::clippedToContainers(Rect onStage) const
{
    for (const Group* above = holder; above; above = above->holder)
        if (above->clipsChildren())
            onStage = onStage.intersected(above->contentBounds());
    return onStage;
}

void DisplayObject::onTouch(TouchListener listener)
{
    if (!listeners)
        listeners = std::make_unique<Listeners>();
    // Each event is offered to a copy of the list, and what a listener remembers of a gesture must outlast that.
    listeners->touch.push_back([shared = std::make_shared<TouchListener>(std::move(listener))](const Touch& touch) {
        return (*shared)(touch);
    });
}

void DisplayObject::onTap(TapListener listener)
{
    if (!listeners)
        listeners = std::make_unique<Listeners>();
    listeners->tap.push_back(std::move(listener));
}
