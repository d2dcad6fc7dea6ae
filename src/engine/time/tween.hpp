// What a tween does to a display object: `object->tween({.y = 100, .alpha = 0, .time = 300, .onComplete = ...})`.
#pragma once

#include "engine/time/easing.hpp"
#include "engine/time/scheduler.hpp"

#include <optional>

struct Tween {
    // The targets. Each starts from the value that the object has when the delay ends.
    std::optional<float> x, y, scale, xScale, yScale, rotation, alpha, width, height;

    Millis time = 500;
    Millis delay = 0;
    Easing easing = easing::linear;
    /// How many passes, or `forever`. Loop with this, not with a tween that restarts itself.
    int iterations = 1;
    /// Every second pass runs backward.
    bool isYoyo = false;

    /// Every frame, with the eased share of the way.
    Callback<float> onUpdate;
    Callback<> onComplete;
    /// On an explicit cancel. Nothing runs when the object is removed.
    Callback<> onCancel;
};
