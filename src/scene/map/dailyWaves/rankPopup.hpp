// The players of the server by their battle score, or by their trade score.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/dailyWaves/grindViewModel.hpp"

namespace dailyWaves {

class RankPopup : public WindowPopup {
public:
    RankPopup(const Grind& grind, const Ranking& ranking);
};

} // namespace dailyWaves
