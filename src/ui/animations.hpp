// Ready-made motions. Each ends with its object, and then calls nothing more.
#pragma once

#include "engine/text/text.hpp"

namespace animations {

using Object = Handle<DisplayObject>;

struct Pop {
    Millis time = 100;
    /// Without it, nothing can be touched while the motion lasts.
    bool noMask = false;
    Callback<> onComplete;
};
/// Grows from nothing to a little over scale 1 and settles.
void popIn(Object object, Pop pop = {});
/// Swells and shrinks to nothing. The object stays; remove it in `onComplete`.
void popOut(Object object, Pop pop = {});

enum class Side { left, right, up, down };
struct Slide {
    Side from = Side::left;
    Millis time = 100;
    Callback<> onComplete;
};
/// From an edge of the stage, a little past the object's place, and back to it.
void slideIn(Object object, Slide slide = {});

struct ValueChange {
    double fromValue = 0;
    double toValue = 0;
    Easing transition = easing::linear;
    Millis time = 500;
    /// Every frame; the last time with exactly `toValue`.
    Callback<double> onChange;
    Callback<> onComplete;
};
Timer changeValue(Object owner, ValueChange change);

struct Count {
    std::int64_t toValue = 0;
    Easing transition = easing::linear;
    Millis time = 500;
    Callback<> onComplete;
};
/// Counts in whole numbers from what the text shows, or from 0 when that is no number.
Timer changeTextValue(Handle<Text> text, Count count);

struct Seal {
    Millis time = 400;
    Callback<> onComplete;
};
/// Comes down like a stamp onto its place, with the sound.
void seal(Object object, Seal stamp = {});

struct SealEffect {
    Handle<Group> group;
    std::string path = "assets/image/tip/tip22.png";
    /// What is stamped.
    Object obj;
    Callback<> onListener;
};
/// Stamps a picture over an object, calls the listener and takes the picture away.
void sealEffect(SealEffect effect);

// The endless ones.
struct BreathingAlpha {
    float showAlpha = 0.8f;
    float hideAlpha = 0.6f;
    Millis time = 800;
};
void breathingAlpha(Object object, BreathingAlpha breath = {});
struct BreathingScale {
    float showScale = 1;
    float hideScale = 0.8f;
    Millis time = 800;
};
void breathingScale(Object object, BreathingScale breath = {});
/// One turn in `time`.
void circle(Object object, Millis time = 500);
constexpr float upDownReach = 5;
/// Bobs `upDownReach` units about its place.
void upDownAction(Object object, Millis time = 1000);

struct Rise {
    float y = 200;
    Millis time = 900;
    Callback<> onComplete;
};
/// Fades in, floats up by `y` and fades out. The object stays, hidden.
void upToDisappera(Object object, Rise rise = {});

struct Blur {
    Millis time = 1000;
    float blurSize = 20;
};
void imageBlur(Object object, Blur blur = {});

struct Attack {
    Object myObj;
    Object enemyObj;
    /// Where the attacker flies, in its parent: (0, -450) for 0, else (375, 550).
    int iViewID = 0;
    bool isJump = true;
    /// The blow has landed and the attacker is hidden.
    Callback<> onHurt;
};
/// The attacker swells, dips and flies at the enemy, which jumps.
void fightAminitions(Attack attack);

struct Zoom {
    Millis time = 250;
    float bigScale = 1.5;
    float littleScale = 1;
    Callback<> onComplete;
};
void zoomObject(Object object, Zoom zoom = {});

/// Cancels the tweens of every leaf of a tree; those of its groups go on.
void cancel(Object object);

} // namespace animations
