// The hunt's rank rewards: the bands of its two rankings with the player's place, the rankings themselves and the
// claims, and what each enemy's kill pays. One panel for both twins.
#pragma once

#include "gamelib/enemyHunt/huntModel.hpp"

namespace enemyHunt {

/// Fetches the award list and opens "rewardPanel" on it; `onClosed` learns whether a reward still waits.
void openHuntRewards(HuntModel& model, Callback<bool> onClosed);

} // namespace enemyHunt
