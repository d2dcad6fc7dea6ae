// What a use of an event item plays: the item flies to the target, the target flinches, the damage rises and the
// item's effect rains, pops or flies off; then the result shows what the use has won.
#pragma once

#include "engine/display/group.hpp"
#include "rules/multiActive.hpp"

namespace multiActive {

struct UseAnimationOptions {
    /// Over which the effect and its touch blocker are laid.
    Handle<Group> parent;
    Animation kind = Animation::fly;
    Handle<Group> slot;
    Handle<Group> target;
    std::string effectPath;
    Amount points = 0;
    /// Once the slot has reached the target.
    Callback<> onArrival;
    /// Once, when it has run its course or a tap has cut it short.
    Callback<> onEnd;
};

void playUseAnimation(UseAnimationOptions options);

/// The copies of an item's effect that fall from the top of the stage, one after another; `onFirstLanded` runs when
/// the first has finished its fall.
void rainEffect(Handle<Group> parent, const std::string& effectPath, Callback<> onFirstLanded);
constexpr int rainCopies = 100;

/// The points and rewards of a use, over the target; `onClosed` runs when it has gone.
void openUseResult(Amount points, const Awards& rewards, Callback<> onClosed);

} // namespace multiActive
