// The horse race's shop and its rewards, as the event kit shows them.
#pragma once

#include "scene/map/horseRace/horseRaceViewModel.hpp"

namespace horseRace {

class HorseRaceView;

void openShop(const HorseRaceViewModel& model);

} // namespace horseRace
