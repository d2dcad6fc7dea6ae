/*
 * Moves a content pane behind a clipped window by finger, wheel, flick or code. Touches arrive at
 * a sensor beneath the pane; a drag sets the position directly, while flights, wheel turns and
 * timed scrolls share the one `motion`, which `halt` cancels. Changes of `offset` go through
 * `moveTo`, which places the pane, then tells the subclass and last the listener. Positions run
 * from 0 at the start down to a negative `endPosition`, worked out afresh at each use because
 * content may change size in flight. A listener may remove the view, hence the `isAlive` checks
 * after a move.
 */
#include "engine/lists/scrollView.hpp"

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"
#include "engine/render/picture.hpp"

#include <cmath>

namespace {

/// A finger must go further than this to flick, or to be given to an outer view.
constexpr float dragThreshold = 10;
/// A finger that has rested for this long leaves the content where it is.
constexpr double restMillis = 50;
/// The share of the finger's way that the content follows beyond an end.
constexpr float resistance = 0.5f;
constexpr Millis wheelMillis = 140;

// Speeds are in units a frame; the shares are what is left after one frame.
constexpr float fastest = 120;
constexpr float slowest = 0.5f;
constexpr float friction = 0.972f;
constexpr float frictionBeyondEnd = 0.6f;
constexpr float springBack = 0.82f;
/// After a stall the content goes on from where it was, rather than leap.
constexpr float longestStep = 3;

/// One axis of a flight; `end` is the lowest position. False once it has come to rest.
bool fly(float& position, float& speed, float end, bool bounces, float frames)
{
    const float limit = std::clamp(position, end, 0.f);
    // Positive past the start, negative past the end, 0 within the ends.
    const float beyond = position - limit;
    // A speed that points back inside is dropped: the spring alone brings the content home.
    if (std::abs(speed) <= slowest || speed * beyond < 0)
        speed = 0;

    if (beyond == 0) {
        // At one frame a step, a speed of 28 covers about 980 units before it falls to `slowest`.
        position += speed * frames;
        speed *= std::pow(friction, frames);
    } else {
        speed *= std::pow(frictionBeyondEnd, frames);
        // At speed 0, 100 units beyond an end become 82 after one frame. Less than `slowest` is
        // skipped, as the shrinking remainder would otherwise drag on.
        const float left = beyond * std::pow(springBack, frames) + speed * frames;
        position = speed == 0 && std::abs(left) < slowest ? limit : limit + left;
    }

    const float inside = std::clamp(position, end, 0.f);
    if (!bounces && position != inside) {
        position = inside;
        speed = 0;
    }
    return speed != 0 || position != inside;
}

/// How far content must move for the stretch `from`..`to` to lie at `edge` of the window `start`..`end`.
float shiftToEdge(ScrollEdge edge, float from, float to, float start, float end)
{
    const float toStart = start - from;
    const float toEnd = end - to;
    switch (edge) {
    case ScrollEdge::start: return toStart;
    case ScrollEdge::center: return (toStart + toEnd) / 2;
    case ScrollEdge::end: return toEnd;
    case ScrollEdge::nearest: break;
    }
    // In a window of 0..100, a stretch at 120..150 gives -120 and -50 and so moves by -50; one
    // that already shows, or that covers the window, stays. A stretch longer than the window swaps
    // the two bounds, hence the min and max.
    return std::clamp(0.f, std::min(toStart, toEnd), std::max(toStart, toEnd));
}

} // namespace

ScrollView::ScrollView(ScrollOptions given) : options(std::move(given))
{
    isClipping = true;
    setPosition(options.area.left, options.area.top);
    fixBounds(Rect::at({}, viewSize()));

    // The sensor lies beneath the content, so that everything in the content is offered a touch first.
    sensor = newTouchArea(this, localBounds());
    sensor->onTouch([this](const Touch& touch) { return handleTouch(touch); });
    sensor->onTap([passes = options.passesTaps](Point) { return !passes; });
    pane = newGroup(this, options.padding.left, options.padding.top);
}

Size ScrollView::contentSize() const
{
    if (options.contentSize)
        return *options.contentSize;
    const Rect bounds = pane->localBounds();
    return {std::max(bounds.right, 0.f), std::max(bounds.bottom, 0.f)};
}

void ScrollView::setContentSize(std::optional<Size> size)
{
    options.contentSize = size;
    // A pull past the start, or a little past the end, is left to spring back by itself.
    const Point beyond = clamped(offset) - offset;
    // If the end becomes -500 while the content stands at -900, it is 400 beyond, more than the
    // default 150: the drag is dropped and the content jumps to -500.
    if (isMoving() && std::max(beyond.x, beyond.y) <= options.pullDistance)
        return;
    drag.reset();
    keepInRange();
}

void ScrollView::setSize(Size size)
{
    options.area = Rect::at({}, size);
    fixBounds(options.area);
    sensor->setSize(size);
    sensor->setPosition(options.area.center());
    // Called outright, since `keepInRange` does nothing when the position is still valid.
    windowChanged();
    keepInRange();
}

Point ScrollView::endPosition() const
{
    const Size size = contentSize();
    const Padding& padding = options.padding;
    // Content shorter than the window gives 0, never a positive end; `clamped` relies on this, as
    // its bounds must not cross. Without padding, 3000 units in a window of 1100 give -1900.
    return {std::min(viewSize().width - padding.left - size.width - padding.right, 0.f),
            std::min(viewSize().height - padding.top - size.height - padding.bottom, 0.f)};
}

float ScrollView::distanceToEnd() const
{
    const Point left = offset - endPosition();
    return std::max(isSideways() ? left.x : left.y, 0.f);
}

Rect ScrollView::visibleArea() const
{
    return Rect::at(pane->position() * -1, viewSize());
}

void ScrollView::setContentPosition(Point position)
{
    scrollToPosition({.x = position.x, .y = position.y, .time = 0});
}

void ScrollView::scrollToPosition(ScrollTarget target)
{
    halt();
    drag.reset();
    const Point from = offset;
    const Point to = clamped({target.x.value_or(from.x), target.y.value_or(from.y)});
    if (target.time <= 0) {
        moveTo(to);
        if (isAlive())
            tryCall(target.onComplete);
        return;
    }
    const auto step = [=, this, time = target.time, ease = target.easing](double elapsed) {
        const bool isOver = elapsed >= time;
        // Clamped on arrival only, against the ends as they are by then: the content may have
        // changed size on the way.
        moveTo(isOver ? clamped(to) : from + (to - from) * ease(static_cast<float>(elapsed / time)));
        return !isOver;
    };
    // The sensor owns the motions, so that cancelling the view's own tweens does not strand it.
    motion = scheduler().animate(sensor, {.step = step, .onComplete = std::move(target.onComplete)});
}

void ScrollView::scrollToStart(Millis time)
{
    scrollToPosition({.x = 0, .y = 0, .time = time});
}

void ScrollView::scrollToEnd(Millis time)
{
    const Point end = endPosition();
    scrollToPosition(isSideways() ? ScrollTarget{.x = end.x, .time = time} : ScrollTarget{.y = end.y, .time = time});
}

void ScrollView::scrollToItem(Handle<DisplayObject> item, ItemScroll how)
{
    if (!item)
        return;
    // Set to 0 before `how` is captured, or the later call would wait again.
    if (const Millis delay = std::exchange(how.delay, 0); delay > 0) {
        after(delay, [=, this] { scrollToItem(item, how); });
        return;
    }
    // Not by way of the stage: a popup that is still at scale 0 has no stage coordinates.
    Rect area = item->localBounds();
    for (Handle<DisplayObject> object = item; object.get() != pane.get(); object = object->parent()) {
        if (!object)
            throw std::logic_error("the item to scroll to is not in the scroll view's content");
        // Each matrix leads from an object's coordinates to its parent's, so the loop ends with
        // the area in the pane's.
        area = object->matrix().apply(area);
    }
    scrollToArea(area, std::move(how));
}

void ScrollView::scrollToArea(Rect area, ItemScroll how)
{
    if (const Millis delay = std::exchange(how.delay, 0); delay > 0) {
        after(delay, [=, this] { scrollToArea(area, how); });
        return;
    }
    const Rect window = visibleArea();
    ScrollTarget target{.time = how.time, .onComplete = std::move(how.onComplete)};
    // With `none` both axes are set: code can move what the finger cannot.
    if (options.axes != ScrollAxes::vertical)
        target.x = offset.x + shiftToEdge(how.edge, area.left, area.right, window.left, window.right);
    if (options.axes != ScrollAxes::horizontal)
        target.y = offset.y + shiftToEdge(how.edge, area.top, area.bottom, window.top, window.bottom);
    scrollToPosition(std::move(target));
}

void ScrollView::shiftPosition(Point by)
{
    // The drag goes on from the shifted place; otherwise the next finger movement would undo the
    // shift.
    if (drag)
        drag->unresisted = drag->unresisted + by;
    // The wheel's target is a fixed position, which the shift has made stale.
    if (wheelTarget)
        halt();
    moveTo(isMoving() ? offset + by : clamped(offset + by));
}

void ScrollView::setIsLocked(bool isLocked)
{
    locked = isLocked;
    if (locked && drag) {
        drag.reset();
        stopScrolling();
    }
}

void ScrollView::takeFocus(const Touch& touch)
{
    // A made-up start of a touch: the drag counts from where the finger is now, so the content
    // does not leap.
    handleTouch({Touch::Phase::began, touch.at, touch.at});
}

void ScrollView::stopScrolling()
{
    halt();
    // Stopped beyond an end, the content has no motion left to bring it back, so a flight without
    // speed does.
    if (!drag && offset != clamped(offset))
        coast({});
}

bool ScrollView::scrollByWheel(float units)
{
    const Point range = alongAxes(endPosition());
    if (range == Point{})
        return false;
    if (drag)
        return true;
    // Quick turns add up: a second turn of 100 counts from the first one's target, not from the
    // place reached so far.
    const Point from = wheelTarget && motion.isActive() ? *wheelTarget : offset;
    const Point wanted = from - (range.y < 0 ? Point{0, units} : Point{units, 0});
    const Point to = clamped(wanted);
    if (!options.bounces && to != wanted && to == offset) {
        tryCall(options.onPushedAtEnd, offset);
        return true;
    }
    scrollToPosition({.x = to.x, .y = to.y, .time = wheelMillis});
    // Set only now, because `scrollToPosition` clears it by way of `halt`.
    wheelTarget = to;
    return true;
}

bool ScrollView::handleTouch(const Touch& touch)
{
    if (touch.phase == Touch::Phase::began) {
        halt();
        stage().setFocus(sensor);
        // Undoes the resistance: content held 50 past the start counts as 100, which `follow`
        // halves to 50 again, so a grab alone does not move it.
        const Point inside = clamped(offset);
        drag = Drag{.finger = stageToLocal(touch.at),
                    .time = scheduler().now(),
                    .unresisted = inside + (offset - inside) * (1 / resistance)};
    } else if (drag && touch.phase == Touch::Phase::moved) {
        follow(touch);
    } else if (drag && touch.phase == Touch::Phase::ended) {
        release();
    } else if (drag) {
        drag.reset();
        stopScrolling();
    }
    return true;
}

void ScrollView::follow(const Touch& touch)
{
    const Point finger = stageToLocal(touch.at);
    const Point step = finger - std::exchange(drag->finger, finger);
    // Taken before the step is added: the event that passes the threshold is the last that can
    // hand the drag over.
    const bool wasUndecided = std::max(std::abs(drag->travelled.x), std::abs(drag->travelled.y)) <= dragThreshold;
    drag->travelled = drag->travelled + step;
    if (wasUndecided && handOverCrossDrag(touch))
        return;

    drag->unmeasured = drag->unmeasured + step;
    // Events with the same clock reading only add to `unmeasured`, which avoids a division by 0.
    if (const double elapsed = scheduler().now() - drag->time; elapsed > 0) {
        const Point latest = std::exchange(drag->unmeasured, {}) * static_cast<float>(1 / elapsed);
        // A speed from before a rest is stale; otherwise old and new are averaged to even out
        // jitter, so 1 and 0.5 give 0.75.
        const bool isFresh = drag->velocity == Point{} || elapsed >= restMillis;
        drag->velocity = isFresh ? latest : (drag->velocity + latest) * 0.5f;
        drag->time = scheduler().now();
    }

    drag->unresisted = drag->unresisted + alongAxes(step);
    const Point inside = clamped(drag->unresisted);
    const bool isPushed = !options.bounces && inside != drag->unresisted;
    // Forgets the excess, so that the content answers at once when the finger turns back.
    if (!options.bounces)
        drag->unresisted = inside;
    moveTo(inside + (drag->unresisted - inside) * resistance);
    if (isPushed && isAlive())
        tryCall(options.onPushedAtEnd, offset);
}

bool ScrollView::handOverCrossDrag(const Touch& touch)
{
    // In a vertical view, a way of (14, 6) goes to the outer scroller and (14, 20) stays. A locked
    // view has no axis of its own, so any way past the threshold is handed over.
    const Point along = alongAxes(drag->travelled);
    const Point across = drag->travelled - along;
    const float crossing = std::max(std::abs(across.x), std::abs(across.y));
    if (crossing <= dragThreshold || crossing <= std::hypot(along.x, along.y))
        return false;
    auto* outer = ancestor<Scroller>();
    if (!outer)
        return false;
    drag.reset();
    stopScrolling();
    outer->takeFocus(touch);
    return true;
}

void ScrollView::release()
{
    const Drag last = *std::exchange(drag, std::nullopt);
    const bool isFlick = scheduler().now() - last.time < restMillis &&
                         std::max(std::abs(last.travelled.x), std::abs(last.travelled.y)) > dragThreshold;
    const Point speed = isFlick ? alongAxes(last.velocity) * static_cast<float>(frameMillis) : Point{};
    const Point beyond = offset - clamped(offset);
    if (speed != Point{} || beyond != Point{})
        coast({std::clamp(speed.x, -fastest, fastest), std::clamp(speed.y, -fastest, fastest)});

    const float pulled = isSideways() ? beyond.x : beyond.y;
    // Resistance halves the pull: passing 150 takes more than 300 units of finger beyond the
    // start.
    if (pulled > options.pullDistance)
        tryCall(options.onPulledPastStart);
    else if (-pulled > options.pullDistance)
        tryCall(options.onPulledPastEnd);
}

void ScrollView::coast(Point speed)
{
    auto step = [this, speed, before = 0.0](double elapsed) mutable {
        const auto frames = static_cast<float>((elapsed - std::exchange(before, elapsed)) / frameMillis);
        const Point end = endPosition();
        Point position = offset;
        const bool fliesAcross = fly(position.x, speed.x, end.x, options.bounces, std::min(frames, longestStep));
        const bool fliesDown = fly(position.y, speed.y, end.y, options.bounces, std::min(frames, longestStep));
        moveTo(position);
        return fliesAcross || fliesDown;
    };
    motion = scheduler().animate(sensor, {.step = std::move(step)});
}

void ScrollView::halt()
{
    motion.cancel();
    wheelTarget.reset();
}

void ScrollView::moveTo(Point position)
{
    if (position == offset)
        return;
    offset = position;
    pane->setPosition(offset + Point{options.padding.left, options.padding.top});
    pictures().lookAgain();
    windowChanged();
    if (isAlive())
        tryCall(options.onScroll, offset);
}

Point ScrollView::clamped(Point position) const
{
    const Point end = endPosition();
    return {std::clamp(position.x, end.x, 0.f), std::clamp(position.y, end.y, 0.f)};
}

Point ScrollView::alongAxes(Point vector) const
{
    const auto allows = [&](ScrollAxes axis) {
        return !locked && (options.axes == axis || options.axes == ScrollAxes::both);
    };
    return {allows(ScrollAxes::horizontal) ? vector.x : 0, allows(ScrollAxes::vertical) ? vector.y : 0};
}

Handle<ScrollView> newScrollView(Handle<Group> parent, ScrollOptions options)
{
    return parent->add<ScrollView>(std::move(options));
}

void reveal(Handle<DisplayObject> object)
{
    // From the inside out: each outer view measures the object where the inner one has left it.
    // The object is checked each round, since a listener may have removed it.
    for (Handle<DisplayObject> inner = object; object && inner->parent(); inner = inner->parent())
        if (const auto view = inner->parent().as<ScrollView>(); view && inner == view->content() && !view->isLocked())
            view->reveal(object);
}
