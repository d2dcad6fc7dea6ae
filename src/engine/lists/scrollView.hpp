// A window onto larger content that follows the finger, flies on after a flick and turns with the wheel.
//
//     auto list = newScrollView(page, {.area = {20, 200, 730, 1100}});
//     newImage(list->content(), path, 355, 80);
#pragma once

#include "engine/display/group.hpp"

enum class ScrollAxes { vertical, horizontal, both, none };

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

struct ScrollOptions {
    /// In the parent's coordinates. The view's origin is its top left corner.
    Rect area;
    /// Along which the player can move it; code can move it along both.
    ScrollAxes axes = ScrollAxes::vertical;
    /// Empty room around the content, which scrolls with it.
    Padding padding;
    /// A list can be pulled past its ends and springs back; a map stops hard at its edges.
    bool bounces = true;
    /// Without it the content reaches as far right and down as what is in it at the moment.
    std::optional<Size> contentSize;
    /// On every movement, whatever caused it, with the new content position.
    Callback<Point> onScroll;
    /// Without bounce: when the finger or the wheel pushes it against an end that it cannot pass.
    Callback<Point> onPushedAtEnd;
    /// When the player lets go more than `pullDistance` beyond the start, or the end.
    Callback<> onPulledPastStart;
    Callback<> onPulledPastEnd;
    float pullDistance = 150;
    /// A tap that moves nothing goes on to what holds the list, as on a card that a tap closes.
    bool passesTaps = false;
};

struct ScrollTarget {
    /// A content position; what is absent stays as it is.
    std::optional<float> x, y;
    /// At 0 it is there, and has completed, when the call returns.
    Millis time = 400;
    Easing easing = easing::outQuad;
    /// Does not run when a touch or another scroll interrupts.
    Callback<> onComplete;
};

/// Where in the window a scroll leaves an item, as far as the content's ends allow.
enum class ScrollEdge { start, center, end, nearest };

struct ItemScroll {
    ScrollEdge edge = ScrollEdge::end;
    Millis time = 500;
    Millis delay = 0;
    Callback<> onComplete;
};

class ScrollView : public Group, public Scroller {
public:
    explicit ScrollView(ScrollOptions options);

    /// What scrolls goes in here. Its origin is the content's top left corner, inside the padding.
    Handle<Group> content() const { return pane; }
    Size viewSize() const { return options.area.size(); }
    /// Without the padding.
    Size contentSize() const;
    /// Nothing makes it follow the content again.
    void setContentSize(std::optional<Size> size);
    /// Keeps the top left corner.
    void setSize(Size size) override;

    /// (0, 0) shows the start; it grows negative toward the end, and is positive while pulled past the start.
    Point contentPosition() const { return offset; }
    /// The content position that shows the end.
    Point endPosition() const;
    /// How far it can still go down or, when it scrolls only sideways, right.
    float distanceToEnd() const;
    /// The part of the content that shows, in the content's coordinates.
    Rect visibleArea() const;

    // These stay within the content's ends.
    void setContentPosition(Point position);
    void scrollToPosition(ScrollTarget target);
    void scrollToStart(Millis time = 0);
    void scrollToEnd(Millis time = 0);
    /// `item` is any descendant of the content; an empty handle does nothing.
    void scrollToItem(Handle<DisplayObject> item, ItemScroll how = {});
    /// Brings a descendant into the window at once, by the shortest way.
    void reveal(Handle<DisplayObject> item) { scrollToItem(std::move(item), {.edge = ScrollEdge::nearest, .time = 0}); }
    /// For content that has shrunk: comes back within its ends.
    void keepInRange() { moveTo(clamped(offset)); }

    /// A locked view ignores the finger and the wheel.
    void setIsLocked(bool isLocked);
    bool isLocked() const { return locked; }
    bool isMoving() const { return drag.has_value() || motion.isActive(); }
    /// The finger or the wheel is moving it, rather than a flick's flight or code.
    bool isMovedByPlayer() const { return drag.has_value() || (wheelTarget && motion.isActive()); }
    void setListener(Callback<Point> onScroll) { options.onScroll = std::move(onScroll); }

    void takeFocus(const Touch& touch) override;
    void stopScrolling() override;
    bool scrollByWheel(float units) override;

protected:
    /// `area` is in the content's coordinates.
    void scrollToArea(Rect area, ItemScroll how);
    /// For content that has itself moved by `-by`: what shows stays put, and a drag or a flick goes on.
    void shiftPosition(Point by);
    /// After every movement and change of size, before the listener.
    virtual void windowChanged() {}
    bool isSideways() const { return options.axes == ScrollAxes::horizontal; }

private:
    struct Drag {
        /// Where the finger was, in the view's coordinates, and when.
        Point finger;
        double time = 0;
        /// Where the content would be if the ends did not hold it back.
        Point unresisted;
        Point travelled;
        /// Movement since `time`: several events may share one frame.
        Point unmeasured;
        /// In units a millisecond.
        Point velocity;
    };

    bool handleTouch(const Touch& touch);
    void follow(const Touch& touch);
    bool handOverCrossDrag(const Touch& touch);
    void release();
    /// Flies on at `speed`, in units a frame, and springs back from beyond an end.
    void coast(Point speed);
    void halt();
    void moveTo(Point position);
    Point clamped(Point position) const;
    /// `vector` without what the player may not move.
    Point alongAxes(Point vector) const;

    ScrollOptions options;
    Handle<DisplayObject> sensor;
    Handle<Group> pane;
    Point offset;
    std::optional<Drag> drag;
    Timer motion;
    /// Where the wheel is taking it, while `motion` is the wheel's.
    std::optional<Point> wheelTarget;
    bool locked = false;
};

Handle<ScrollView> newScrollView(Handle<Group> parent, ScrollOptions options);
/// Brings `object` into the window of every scroll view above it that is not locked.
void reveal(Handle<DisplayObject> object);
