// The commander's final damage ranking, and then, once, the reward of the player's place.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/raid/raidViewModel.hpp"

namespace raid {

class DamageRank : public WindowPopup {
public:
    explicit DamageRank(RaidViewModel& model);
};

/// Congratulates on the end of the event and the place, with the reward without its point items. It takes nothing.
void showRankReward(Handle<Group> parent, int place, const Awards& reward, int level);

} // namespace raid
