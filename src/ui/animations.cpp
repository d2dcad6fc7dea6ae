/*
 * Builds the interface's ready-made motions from tweens on display objects. Most of the two-step
 * motions go through `chain`, which starts the second tween from the first one's completion; `pop`
 * adds a touch shield to that and `swing` an endless return. Counting and blurring move no
 * property and instead work from the tween's progress share. Several functions set a start state
 * on the object and tween it back to values read beforehand, so the order of reading and setting
 * matters.
 */
#include "ui/animations.hpp"

#include "engine/display/image.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"
#include "util/numberText.hpp"

#include <cmath>

namespace animations {
namespace {

constexpr float vanishingScale = 0.01f;
constexpr float overshootScale = 1.1f;
/// The settling half of a pop is this much shorter than its travelling half.
constexpr Millis settlingGain = 30;

/// Runs `second` when `first` has ended.
void chain(const Object& object, Tween first, Tween second)
{
    // This replaces any completion that `first` already had, so a caller's own callback belongs on
    // `second`.
    first.onComplete = [object, second = std::move(second)] { object->tween(second); };
    object->tween(std::move(first));
}

void pop(const Object& object, Tween first, Tween second, Pop options)
{
    // With `noMask` the guard is empty and the same release calls serve both cases.
    const Guard shield = options.noMask ? Guard() : ui::touchShield("a popup's motion");
    // Cancelling either half must lift the shield, or touches would stay blocked. `onComplete`
    // does not run then; it belongs to a finished motion only.
    first.onCancel = second.onCancel = [shield] { shield.release(); };
    second.onComplete = [shield, onComplete = std::move(options.onComplete)] {
        shield.release();
        tryCall(onComplete);
    };
    chain(object, std::move(first), std::move(second));
}

/// Goes to `start`, then swings between there and `end` without end.
void swing(const Object& object, Tween start, Tween end)
{
    // Only `end` repeats. `start` runs once, to bring the object from wherever it is to one edge
    // of the swing.
    end.iterations = forever;
    end.isYoyo = true;
    chain(object, std::move(start), std::move(end));
}

} // namespace

void popIn(Object object, Pop options)
{
    // Copied first, since `options` is moved away in the same call that uses the time. It must
    // exceed `settlingGain`: 200 ms gives 200 ms of growth to 1.1 and 170 ms of settling to 1.
    const Millis time = options.time;
    object->setAlpha(0);
    object->setScale(vanishingScale);
    pop(object, {.scale = overshootScale, .alpha = 1, .time = time}, {.scale = 1, .time = time - settlingGain},
        std::move(options));
}

void popOut(Object object, Pop options)
{
    const Millis time = options.time;
    // The mirror of `popIn`: with 200 ms it swells for 170 ms, then shrinks for 200 ms. The object
    // is left at scale 0.01, still visible, so hiding or removing it is up to `onComplete`.
    pop(object, {.scale = overshootScale, .alpha = 1, .time = time - settlingGain},
        {.scale = vanishingScale, .time = time}, std::move(options));
}

void slideIn(Object object, Slide slide)
{
    // Where the object stands now is where it will come to rest, so it must be laid out before the
    // call.
    const Point home = object->position();
    const bool isFromOrigin = slide.from == Side::left || slide.from == Side::up;
    // The overshoot is a share of the home coordinate and lies beyond it in the direction of
    // travel. For a home x of 300, entry from the left runs 0, 330, 300; from the right it runs
    // from the stage width to 270, then 300.
    const float overshoot = isFromOrigin ? 1.1f : 0.9f;
    Tween travel{.time = slide.time};
    if (slide.from == Side::left || slide.from == Side::right) {
        object->setX(isFromOrigin ? 0 : stageSize.width);
        travel.x = home.x * overshoot;
    } else {
        object->setY(isFromOrigin ? 0 : stageSize.height);
        travel.y = home.y * overshoot;
    }
    // The fade-in runs beside the travel and is over after 50 ms.
    object->setAlpha(DisplayObject::touchOnlyAlpha);
    object->tween({.alpha = 1, .time = 50});
    chain(object, travel, {.x = home.x, .y = home.y, .time = 70, .onComplete = std::move(slide.onComplete)});
}

Timer changeValue(Object owner, ValueChange change)
{
    // The tween changes no property of `owner`; it only supplies time and a progress share. From
    // 100 to 200, a share of 0.25 reports 125.
    return owner->tween(
        {.time = change.time,
         .easing = change.transition,
         .onUpdate = [from = change.fromValue, to = change.toValue, onChange = change.onChange](
                         float share) { tryCall(onChange, std::lerp(from, to, static_cast<double>(share))); },
         .onComplete = std::move(change.onComplete)});
}

Timer changeTextValue(Handle<Text> text, Count count)
{
    // Rounding down keeps fractions off the screen and holds back the final number until it is
    // reached: 99.9 still shows as 99.
    const auto show = [text](double value) { text->setText(numberText(std::floor(value))); };
    // Counting starts from the number now shown, or from 0 when the text is not a number.
    return changeValue(text, {.fromValue = parseNumber(text->text()).value_or(0),
                              .toValue = static_cast<double>(count.toValue),
                              .transition = count.transition,
                              .time = count.time,
                              .onChange = show,
                              .onComplete = std::move(count.onComplete)});
}

void seal(Object object, Seal stamp)
{
    if (!object)
        return;
    constexpr float raisedScale = 5;
    // The present scale and alpha are taken as targets before the object is raised and made clear
    // below. Setting those first would make the raised state the goal. An object at scale 1 drops
    // from 5 to 1 while it fades in.
    object->tween({.xScale = object->xScale(),
                   .yScale = object->yScale(),
                   .alpha = object->alpha(),
                   .time = stamp.time,
                   .easing = easing::inQuart,
                   .onComplete = [onComplete = std::move(stamp.onComplete)] {
                       gMusic().playEffect("seal");
                       tryCall(onComplete);
                   }});
    object->setScale(object->xScale() * raisedScale, object->yScale() * raisedScale);
    object->setAlpha(0);
}

void sealEffect(SealEffect effect)
{
    const auto stamp = newImage(effect.group, effect.path);
    // The two objects may have different parents, so the position goes through stage coordinates
    // into those of `effect.group`.
    stamp->setPosition(effect.group->stageToLocal(effect.obj->localToStage()));
    // Must come before `seal`, which reads this scale as the size to land on.
    stamp->setScale(effect.obj->xScale(), effect.obj->yScale());
    // The listener runs while the stamp is still on screen; the stamp is removed right after.
    seal(stamp, {.onComplete = [stamp, onListener = std::move(effect.onListener)] {
             tryCall(onListener);
             stamp.remove();
         }});
}

void breathingAlpha(Object object, BreathingAlpha breath)
{
    swing(object, {.alpha = breath.hideAlpha, .time = breath.time}, {.alpha = breath.showAlpha, .time = breath.time});
}

void breathingScale(Object object, BreathingScale breath)
{
    swing(object, {.scale = breath.hideScale, .time = breath.time}, {.scale = breath.showScale, .time = breath.time});
}

void circle(Object object, Millis time)
{
    // A full turn from the present angle ends where it began, so the repeats join without a
    // visible jump.
    object->tween({.rotation = object->rotation() + 360, .time = time, .iterations = forever});
}

void upDownAction(Object object, Millis time)
{
    // Both targets are computed before anything moves, so the swing is centred on the starting y.
    swing(object, {.y = object->y() + upDownReach, .time = time}, {.y = object->y() - upDownReach, .time = time});
}

void upToDisappera(Object object, Rise rise)
{
    if (!object)
        return;
    constexpr Millis fade = 100;
    // The object is left hidden, transparent and `rise.y` higher than before, so one that is to be
    // used again needs its position and visibility restored.
    const auto hide = [object, onComplete = std::move(rise.onComplete)] {
        object->setVisible(false);
        tryCall(onComplete);
    };
    object->mayOverlap = true;
    object->setAlpha(0);
    object->tween({.alpha = 1, .time = fade});
    // The delays line the three tweens up end to end. With a rise of 500 ms, it fades in until
    // 100, climbs until 600 and is gone at 700.
    object->tween({.y = object->y() - rise.y, .time = rise.time, .delay = fade});
    object->tween({.alpha = 0, .time = fade, .delay = fade + rise.time, .onComplete = hide});
}

void imageBlur(Object object, Blur blur)
{
    // The blur grows with progress up to `blurSize` and stays there afterwards.
    object->tween({.time = blur.time, .onUpdate = [=](float share) { object->setBlur(blur.blurSize * share); }});
}

void fightAminitions(Attack attack)
{
    const Object attacker = attack.myObj;
    // The size before the attack is kept, since both later scales are relative to it: from 1 the
    // attacker swells to 1.1, then shrinks to 0.6 as it strikes.
    const Point scale{attacker->xScale(), attacker->yScale()};
    const Point target = attack.iViewID == 0 ? Point{0, -450} : Point{375, 550};
    // Runs at the moment of impact: the attacker vanishes and `onHurt` is called before the enemy
    // hops. Two yoyo iterations take the enemy 50 up and back to its place.
    const auto land = [attack] {
        attack.myObj->setVisible(false);
        tryCall(attack.onHurt);
        if (attack.isJump && attack.enemyObj)
            attack.enemyObj->tween({.y = attack.enemyObj->y() - 50, .time = 100, .iterations = 2, .isYoyo = true});
    };
    // The attacker swells for 500 ms, draws back by 100 for 300 ms and strikes in 120 ms, so the
    // impact comes after 920 ms.
    attacker->tween({.xScale = scale.x + 0.1f, .yScale = scale.y + 0.1f, .time = 500, .onComplete = [=] {
                         chain(attacker, {.y = attacker->y() + 100, .time = 300},
                               {.x = target.x,
                                .y = target.y,
                                .xScale = scale.x - 0.4f,
                                .yScale = scale.y - 0.4f,
                                .time = 120,
                                .onComplete = land});
                     }});
}

void zoomObject(Object object, Zoom zoom)
{
    // A null object is ignored and `onComplete` does not run. Otherwise the object ends at
    // `littleScale`, not at the scale it had before.
    if (object)
        chain(object, {.scale = zoom.bigScale, .time = zoom.time},
              {.scale = zoom.littleScale, .time = zoom.time, .onComplete = std::move(zoom.onComplete)});
}

void cancel(Object object)
{
    if (!object)
        return;
    // Nested groups are walked down to the objects that are not groups, and the tweens of those
    // are cancelled.
    if (const Group* group = object->asGroup()) {
        for (const Object& child : group->childHandles())
            cancel(child);
    } else {
        object->cancelTweens();
    }
}

} // namespace animations
