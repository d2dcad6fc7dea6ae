// The fight against a chapter's boss: one servant, one blow at a time.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "scene/map/campaign/fightViewModel.hpp"

namespace campaign {

class BossPage : public Popup {
public:
    /// `onLeft` is told whether the boss has been beaten.
    BossPage(FightViewModel& model, Callback<bool> onLeft);

private:
    void addHealth();
    void showHealth(double percent);
    double healthPercent(Amount health) const;
    void createBossTaunt();
    /// 0 for none.
    void refreshServant(int servantID);
    void chooseDefault();
    void pick();
    void strike(int servantID);
    void playBlow(const Outcome& outcome);
    void afterResult(Jump jump);

    FightViewModel& model;
    Amount fullHealth;
    bool isBeaten = false;

    /// In stage coordinates.
    Handle<Group> page;
    Handle<DisplayObject> boss;
    Handle<gUI::ProgressBar> health;
    Handle<gUI::ProgressBar> trail;
    Handle<Group> servantArea;
    Handle<DisplayObject> figure;
    Handle<Group> controls;
};

} // namespace campaign
