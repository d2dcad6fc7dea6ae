/*
 * Turns a `Tween` into a scheduler motion whose step works out the share of the way from the
 * elapsed time and writes the object's properties. The object's pose is taken at the first step,
 * and every later frame is mixed from that pose, so rounding does not add up. The latest tween
 * that scales an object is also remembered in `scaleTween`, from which `isScaleMoving` answers.
 */
#include "engine/time/tween.hpp"

#include "engine/display/displayObject.hpp"

#include <cmath>

namespace {

struct Pose {
    Point position;
    Point scale;
    float rotation = 0;
    float alpha = 1;
    Size size;
};

// Holds the object by reference: the motion must be owned by that same object, so that no step
// runs after it has gone.
class TweenStep {
public:
    TweenStep(DisplayObject& object, Tween tween) : object(object), tween(std::move(tween)) {}

    bool operator()(double elapsed)
    {
        if (!start)
            start = Pose{object.position(),
                         {object.xScale(), object.yScale()},
                         object.rotation(),
                         object.alpha(),
                         isResizing() ? object.localBounds().size() : Size{}};

        // At least 1, so that a tween without duration does not divide by zero.
        const double passes = elapsed / std::max(tween.time, 1);
        const bool isDone = tween.iterations != forever && (passes >= tween.iterations || tween.time <= 0);
        // With a time of 500 and 3 iterations, 1250 ms make 2.5 passes: pass 2, halfway along. At
        // 1500 the tween is done, and the last pass, 2, is taken at its end.
        const double pass = isDone ? tween.iterations - 1 : std::floor(passes);
        const auto along = static_cast<float>(isDone ? 1 : passes - pass);
        // Passes count from 0, so the odd ones run backward; a yoyo of 2 iterations ends where it
        // started.
        const float time = tween.isYoyo && std::fmod(pass, 2) == 1 ? 1 - along : along;
        // The last frame skips the easing and lands exactly on the target, or on the start after a
        // backward pass.
        const float share = isDone ? time : tween.easing(time);

        apply(share);
        tryCall(tween.onUpdate, share);
        return !isDone;
    }

private:
    bool isResizing() const { return tween.width || tween.height; }

    void apply(float share) const
    {
        // A property without a target is given its present value, so tweens of different
        // properties can run on one object together. Shares beyond 0 to 1 go past the ends, as
        // `outBack` needs.
        const auto mix = [share](float from, const std::optional<float>& to, float untouched) {
            return to ? std::lerp(from, *to, share) : untouched;
        };
        object.setPosition(mix(start->position.x, tween.x, object.x()), mix(start->position.y, tween.y, object.y()));
        // A scale for one axis outranks the common one.
        object.setScale(mix(start->scale.x, tween.xScale ? tween.xScale : tween.scale, object.xScale()),
                        mix(start->scale.y, tween.yScale ? tween.yScale : tween.scale, object.yScale()));
        object.setRotation(mix(start->rotation, tween.rotation, object.rotation()));
        object.setAlpha(mix(start->alpha, tween.alpha, object.alpha()));
        if (isResizing())
            object.setSize({mix(start->size.width, tween.width, object.width()),
                            mix(start->size.height, tween.height, object.height())});
    }

    DisplayObject& object;
    Tween tween;
    std::optional<Pose> start;
};

} // namespace

Timer DisplayObject::tween(Tween tween)
{
    // Read before `tween` is moved into the step below.
    const bool isScaling = tween.scale || tween.xScale || tween.yScale;
    Scheduler::Motion motion{.delay = tween.delay, .isEndless = tween.iterations == forever};
    motion.onCancel = std::move(tween.onCancel);
    motion.onComplete = std::move(tween.onComplete);
    motion.step = TweenStep(*this, std::move(tween));
    Timer timer = scheduler().animate(this, std::move(motion));
    if (isScaling)
        scaleTween = timer;
    return timer;
}

bool DisplayObject::isScaleMoving() const
{
    // An ancestor's scale changes the shown size too. A tween counts while it is delayed or
    // paused, since it is still active then.
    for (const DisplayObject* object = this; object; object = object->parentObject())
        if (object->scaleTween.isActive())
            return true;
    return false;
}
