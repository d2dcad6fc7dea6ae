// The fight for an ordinary stronghold, wave after wave.
#pragma once

#include "gamelib/battle/soldierBattle.hpp"
#include "gamelib/battle/versusPanel.hpp"
#include "gamelib/navigation/popup.hpp"
#include "rules/tables/rows/mapStrongholdRow.hpp"
#include "scene/map/campaign/fightViewModel.hpp"

namespace campaign {

class StrongholdPage : public Popup {
public:
    /// `onLeft` is given the stronghold's number when it has been taken.
    StrongholdPage(FightViewModel& model, MapStrongholdRow stronghold, Callback<std::optional<int>> onLeft);

private:
    void refreshStronghold();
    void refreshStrongholdProgress();
    void addTaunt();
    void start();
    void playBattle(const Outcome& outcome);
    void afterResult(Jump jump);

    FightViewModel& model;
    MapStrongholdRow stronghold;
    std::optional<int> taken;
    /// What the bars run down to.
    Amount mineLeft = 0;
    Amount enemyLeft = 0;

    /// Both in stage coordinates: the whole page, and what is drawn anew for each wave.
    Handle<Group> page;
    Handle<Group> wave;
    Handle<battle::SoldierBattle> field;
    Handle<battle::VersusPanel> versus;
    Handle<Group> startButton;
};

} // namespace campaign
