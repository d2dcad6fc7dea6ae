// The soldier battle that plays out one fight of the expedition.
#pragma once

#include "gamelib/battle/versusPanel.hpp"
#include "gamelib/navigation/popup.hpp"
#include "scene/map/dailyWaves/grindViewModel.hpp"

namespace dailyWaves {

/// The two sides as they stood before the fight.
struct Clash {
    int wave = 0;
    battle::Contender player;
    Enemy enemy;
};

class BattleScene : public Popup {
public:
    /// The scene stays when `onFought` is called.
    BattleScene(const Clash& clash, const Outcome& outcome, Callback<> onFought);

private:
    void addHeading();
};

} // namespace dailyWaves
