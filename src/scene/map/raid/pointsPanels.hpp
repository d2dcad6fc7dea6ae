// The raid's points: the day's table with the commander's killers, the exchange of points for rewards, and what the
// enemy shouts when a fight screen is built.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/raid/raidViewModel.hpp"

namespace raid {

/// The popup "scoreRank", from the ranking's answer already taken in.
void createScoreRankView(RaidViewModel& model);
/// The shop's exchange tab, with the raid's offers as rows.
void createExchangeView(RaidViewModel& model);
/// A bubble beside the enemy's head, clear of his name plate, that pops in, fades and goes by itself.
void showBossTaunt(Handle<Group> parent);

} // namespace raid
