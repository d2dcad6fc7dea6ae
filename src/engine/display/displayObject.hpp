// A node of the display tree: its place, its look, its listeners and the timers and tweens that it owns.
#pragma once

#include "engine/display/touch.hpp"
#include "engine/geometry.hpp"
#include "engine/handle.hpp"
#include "engine/time/tween.hpp"

#include <memory>
#include <string>
#include <vector>

class Group;
class Painter;
class Picture;

/// A picture that shows its object where it is white and hides it where it is black, and beyond its edges.
struct Mask {
    std::shared_ptr<const Picture> picture;
    /// Of the picture's centre, in the object's own coordinates.
    Point position;
    Point scale{1, 1};
    float rotation = 0;
};

/// Tint, grey, additive blending and blur. A group's applies to all in it.
struct Look {
    Color tint;
    bool isGray = false;
    bool isAdditive = false;
    /// A radius in stage units.
    float blur = 0;
};

class DisplayObject : public Lifetime {
public:
    virtual ~DisplayObject();

    /// What the tutorial and the journeys find a control by.
    const std::string& name() const { return tag; }
    void setName(std::string name) { tag = std::move(name); }

    Handle<Group> parent() const;
    /// The nearest object above this one that is a `T`, or null.
    template <class T>
    T* ancestor() const
    {
        for (DisplayObject* above = parentObject(); above; above = above->parentObject())
            if (auto* found = dynamic_cast<T*>(above))
                return found;
        return nullptr;
    }
    /// Takes effect at once, for the whole subtree; the memory goes at the end of the frame.
    void removeSelf();
    /// Runs `action`, by default this object's removal, as soon as `owner` has been removed, and never once this one
    /// has gone; an owner that is gone already, or none, takes it at once. For what lies elsewhere in the tree and uses
    /// `owner`, such as a popup above the screen that opened it.
    void goesWith(Handle<DisplayObject> owner, Callback<> action = {});
    void toFront();
    void toBack();

    float x() const { return place.x; }
    float y() const { return place.y; }
    Point position() const { return place; }
    void setX(float x) { setPosition({x, place.y}); }
    void setY(float y) { setPosition({place.x, y}); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPosition(Point position) { change(place, position); }
    void moveBy(float dx, float dy) { setPosition(place + Point{dx, dy}); }

    float xScale() const { return scale.x; }
    float yScale() const { return scale.y; }
    void setScale(float both) { setScale(both, both); }
    void setScale(float x, float y) { change(scale, {x, y}); }
    /// Scales evenly, down only, until the object fits into `room`.
    void shrinkToFit(Size room);
    float rotation() const { return angle; }
    void setRotation(float degrees) { change(angle, degrees); }
    /// The centre by default. A group has none until it is given one: then its content is placed as one piece.
    Point anchor() const { return pivot; }
    virtual void setAnchor(Point anchor) { change(pivot, anchor); }

    /// Before scaling.
    float width() const { return localBounds().width(); }
    float height() const { return localBounds().height(); }
    /// Stretches an image or a shape. What has no size of its own, such as a group, ignores it.
    virtual void setSize(Size) {}

    float alpha() const { return opacity; }
    /// At 0 the object takes no touches; at `touchOnlyAlpha` it takes them but is not drawn.
    void setAlpha(float alpha);
    static constexpr float touchOnlyAlpha = 0.01f;
    bool isVisible() const { return visible; }
    void setVisible(bool isVisible);
    /// On the stage, with itself and all above it visible and not wholly transparent.
    bool isShown() const;

    const Look& look() const { return appearance; }
    void setTint(Color tint) { change(appearance.tint, tint); }
    void setGray(bool isGray) { change(appearance.isGray, isGray); }
    void setAdditive(bool isAdditive) { change(appearance.isAdditive, isAdditive); }
    void setBlur(float radius) { change(appearance.blur, radius); }
    /// Null without one.
    const Mask* mask() const { return stencil.get(); }
    /// A mask without a picture is none.
    void setMask(Mask mask);

    /// The content's extent in the object's own coordinates.
    virtual Rect localBounds() const = 0;
    /// From the object's own coordinates to its parent's.
    virtual Matrix matrix() const { return Matrix::placing(place, scale, angle); }
    Matrix stageMatrix() const;
    Rect boundsInParent() const { return matrix().apply(localBounds()); }
    /// The extent on the stage.
    Rect contentBounds() const { return stageMatrix().apply(localBounds()); }
    /// The same, less what containers clip away.
    Rect clippedToContainers(Rect onStage) const;
    Point localToStage(Point local = {}) const { return stageMatrix().apply(local); }
    Point stageToLocal(Point onStage) const { return stageMatrix().inverted().apply(onStage); }

    void onTouch(TouchListener listener);
    void onTap(TapListener listener);
    bool takesInput() const { return listeners != nullptr; }

    // These never run after the object has been removed.
    Timer after(Millis delay, Callback<> action) { return scheduler().after(this, delay, std::move(action)); }
    Timer every(Millis interval, Callback<> action, int times = forever)
    {
        return scheduler().every(this, interval, std::move(action), times);
    }
    Timer eachFrame(Callback<> action) { return scheduler().eachFrame(this, std::move(action)); }
    Timer tween(Tween tween);
    /// Whether a tween moves the scale of this object or of one above it, or waits to: the scale it has is not yet
    /// the one at which it will rest.
    bool isScaleMoving() const;
    void cancelTweens() { scheduler().controlMotions(this, Scheduler::Control::cancel); }
    void pauseTweens() { scheduler().controlMotions(this, Scheduler::Control::pause); }
    void resumeTweens() { scheduler().controlMotions(this, Scheduler::Control::resume); }
    /// Wraps a callback, such as a request's, so that it does nothing once this object has been removed.
    template <class Action>
    auto whileShown(Action action) const
    {
        return whileAlive(std::move(action));
    }

    /// Texts in this subtree are meant to lie over other texts or beyond the stage, so layout checks pass them by.
    bool mayOverlap = false;
    /// The name of a control that this one is meant to lie over in part, such as a badge over its icon.
    std::string liesOver;
    /// For a list that may rightly show no row: the name of the control that says why, where that stands outside the
    /// list's window, such as a notice above it. A list that its screen leaves empty without a word names itself.
    std::string emptySaidBy;
    /// Texts in this subtree say what they must say in full, and may not be cut short or set very small.
    bool readsWhole = false;
    /// For controls: false lets touches pass to what lies beneath.
    bool isEnabled = true;
    /// The standard tap has been installed.
    bool hadTap = false;

    /// Draws the object itself, in its own coordinates; the renderer walks a group's children.
    virtual void paint(Painter&) const {}
    /// The file's picture that `paint` draws from, for the renderer to decode before the frame draws; null for none.
    virtual std::shared_ptr<const Picture> paintedPicture() const { return nullptr; }
    /// The pictures of what it will soon show but has not built, as a table's rows just past its window, for the
    /// renderer to ready before they show.
    virtual void addPicturesSoonShown(std::vector<std::shared_ptr<const Picture>>&) const {}
    Group* asGroup();
    const Group* asGroup() const;

protected:
    explicit DisplayObject(bool isGroup = false) : isGroup(isGroup) {}

    /// A rectangle of `size` placed about the origin by the anchor.
    Rect anchored(Size size) const { return Rect::at({-pivot.x * size.width, -pivot.y * size.height}, size); }
    /// Asks for the next frame to be drawn.
    void invalidate() const;
    template <class T>
    void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        invalidate();
    }

private:
    friend class Group;
    friend class Stage;
    struct Listeners {
        std::vector<TouchListener> touch;
        std::vector<TapListener> tap;
    };

    DisplayObject* parentObject() const;
    void endSubtree();

    Group* holder = nullptr;
    Point place;
    Point scale{1, 1};
    Point pivot = anchor::center;
    float angle = 0;
    float opacity = 1;
    bool visible = true;
    const bool isGroup;
    Look appearance;
    std::unique_ptr<Mask> stencil;
    std::unique_ptr<Listeners> listeners;
    std::string tag;
    /// The latest tween of the scale.
    Timer scaleTween;
};
