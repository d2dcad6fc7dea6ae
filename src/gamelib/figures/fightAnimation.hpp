// One blow of a servant against a target: the attack, the hit and the rising damage. The player is held meanwhile.
#pragma once

#include "engine/display/group.hpp"
#include "util/value.hpp"

namespace gUI {

struct FightAnimationOptions {
    /// Above the fight, at the stage's origin.
    Handle<Group> parent;
    /// The attacker, who is hidden when the blow lands, and the target. Both stay in their own groups.
    Handle<DisplayObject> myObj;
    Handle<DisplayObject> enemyObj;
    /// Shown without its sign.
    Amount hurtValue = 0;
    /// Where the attacker flies, in its parent: (0, -450) for 0, else (375, 550).
    int iViewID = 0;
    bool isJump = true;
    /// The blow lands, after 920 ms.
    Callback<> onHurt;
    /// A second later, when the player is free again.
    Callback<> onEnded;
};

/// Named "blow". It removes itself before `onEnded`.
Handle<Group> createFightAnimation(const FightAnimationOptions& options);

} // namespace gUI
