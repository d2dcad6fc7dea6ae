/*
 * Follows one finger from touch to release and turns it into press, hover and release callbacks.
 * `trackPress` gives an object its own `PressTracker`; `setTap` and `touchRelease` are set on top
 * of it. A touch that begins inside the bounds takes the stage's focus, and it ends in a release,
 * in a silent let-go or in a handover to the surrounding list.
 */
#include "ui/press.hpp"

#include "engine/display/stage.hpp"
#include "ui/gMusic.hpp"

#include <cmath>

namespace {

constexpr Millis tapDelay = 10;

class PressTracker {
public:
    PressTracker(DisplayObject& object, ui::Press press) : object(object), press(std::move(press)) {}

    bool follow(const Touch& touch)
    {
        if (touch.phase == Touch::Phase::began)
            return begin(touch);
        // A touch that did not begin on this control is left to others.
        if (!isTracking)
            return false;
        const bool isInside = bounds.contains(touch.at);
        // A control disabled under the finger drops the touch without running `onRelease`.
        if (!object.isEnabled) {
            letGo();
        } else if (touch.isOver()) {
            // Focus and look are reset before the callback, which may itself change the screen.
            letGo();
            if (isInside)
                release();
        } else if (auto* list = object.ancestor<Scroller>(); list && hasStrayed(touch)) {
            letGo();
            list->takeFocus(touch);
        } else {
            hover(isInside);
        }
        return true;
    }

private:
    bool begin(const Touch& touch)
    {
        // While a delayed release is waiting, a new touch is refused, so a quick double tap cannot
        // run the action twice.
        if (!object.isEnabled || pendingRelease.isActive())
            return false;
        bounds = press.bounds ? press.bounds() : object.contentBounds();
        if (!bounds.contains(touch.at))
            return false;
        isTracking = true;
        stage().setFocus(&object);
        if (auto* list = object.ancestor<Scroller>())
            list->stopScrolling();
        hover(true);
        tryCall(press.onPress);
        return true;
    }

    bool hasStrayed(const Touch& touch) const
    {
        const Point moved = touch.at - touch.start;
        return std::abs(moved.x) > press.slop || std::abs(moved.y) > press.slop;
    }

    void hover(bool isInside)
    {
        // Reports changes only: a finger moving about inside the bounds calls `onHover` once.
        if (std::exchange(isPressed, isInside) != isInside)
            tryCall(press.onHover, isInside);
    }

    void letGo()
    {
        isTracking = false;
        stage().setFocus({});
        hover(false);
    }

    void release()
    {
        // The timer holds a copy of the action and not the tracker.
        if (press.delay > 0)
            pendingRelease = object.after(press.delay, [action = press.onRelease] { tryCall(action); });
        else
            tryCall(press.onRelease);
    }

    DisplayObject& object;
    ui::Press press;
    Rect bounds;
    Timer pendingRelease;
    bool isTracking = false;
    bool isPressed = false;
};

void swallowTaps(DisplayObject& object)
{
    object.onTap([](Point) { return true; });
}

} // namespace

void ui::trackPress(Handle<DisplayObject> object, Press press)
{
    // Copies of the handler share one tracker, and with it the state of the touch.
    object->onTouch([tracker = std::make_shared<PressTracker>(*object, std::move(press))](const Touch& touch) {
        return tracker->follow(touch);
    });
}

void gFunc::setTap(Handle<DisplayObject> object, Callback<> action, TapOptions options)
{
    if (std::exchange(object->hadTap, true))
        return;
    if (!options.name.empty())
        object->setName(options.name);
    const float normal = options.normalScale.value_or(std::abs(object->xScale()));
    // A scale of 1 shrinks to 0.8. For small objects the half wins: 0.3 gives 0.15, not 0.1, so
    // the scale never reaches zero or flips.
    const float pressed = options.pressedScale.value_or(std::max(normal - 0.2f, normal / 2));
    const auto showPressed = [=](bool isPressed) {
        // A mirrored picture stays mirrored.
        const float scale = isPressed ? pressed : normal;
        object->setScale(std::copysign(scale, object->xScale()), std::copysign(scale, object->yScale()));
    };
    const auto release = [action = std::move(action), sound = std::move(options.sound)] {
        if (!sound.empty())
            gMusic().playEffect(sound);
        tryCall(action);
    };
    ui::trackPress(object, {.delay = tapDelay, .onHover = showPressed, .onRelease = release});
    swallowTaps(*object);
}

void gFunc::touchRelease(Handle<DisplayObject> object, Callback<> action)
{
    ui::trackPress(object, {.delay = tapDelay, .onRelease = std::move(action)});
}

void common::setNoReturn(Handle<DisplayObject> object)
{
    object->onTouch([](const Touch&) { return true; });
    swallowTaps(*object);
}
