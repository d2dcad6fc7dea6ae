// The celebration of a worship: the one worshipped speaks, and the reward rises, with a miracle's extra gold.
#pragma once

#include "scene/map/rankings/rankViewModel.hpp"

namespace rankings {

void openWorshipCelebration(const WorshipResult& result);

} // namespace rankings
