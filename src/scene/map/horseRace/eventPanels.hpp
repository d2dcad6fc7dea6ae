// The horse race's shop and its rewards, as the event kit shows them.
#pragma once

#include "scene/map/horseRace/horseRaceViewModel.hpp"

namespace horseRace {

class HorseRaceView;

void openShop(const HorseRaceViewModel& model);
/// The squads' ranking and their rewards; closing it refreshes the screen's red dot.
void openRewards(HorseRaceViewModel& model, HorseRaceView& view);

} // namespace horseRace
