// Received awards, rising and fading one after the other.
//
//     gUI::createAwardFullEffectFast({.awards = gained});
#pragma once

#include "engine/display/group.hpp"
#include "rules/award.hpp"

namespace gUI {

struct FlyUpOptions {
    /// Without it they fly over the whole screen, and x and y count from the middle of the stage.
    Handle<Group> parent;
    Awards awards;
    /// Shortens the slow form's rise and its interval; below 800.
    Millis speedup = 0;
    float x = 0, y = 0;
    /// Not run when the group has been removed, as with its parent. Without a parent, wrap it in `whileShown`.
    Callback<> onDone;
};

/// A line every 800 ms. `onDone` runs while the last still rises; the group removes itself after that one.
Handle<Group> createAwardFullEffect(FlyUpOptions options);
/// A line every 300 ms. The group has removed itself when `onDone` runs.
Handle<Group> createAwardFullEffectFast(FlyUpOptions options);

} // namespace gUI
