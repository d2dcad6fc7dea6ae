// The army's fight screen: the standing wave, the servant sent against it, and who destroyed the waves before.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/navigation/popup.hpp"
#include "scene/map/raid/raidViewModel.hpp"

namespace gUI {
class ProgressBar;
}

namespace raid {

class ArmyFight : public Popup {
public:
    /// `onLeft` builds the main screen again.
    ArmyFight(RaidViewModel& model, Callback<> onLeft);
    void dismiss() override;

private:
    void refreshWave();
    void servantChoose(int servantID);
    void refreshBottom();
    void createRaidPickView();
    void attack(int servantID);
    void playBlow(Amount damage, const RaidAttackResult& result);
    void createResultView(int wave, Amount damage, const RaidAttackResult& result);

    RaidViewModel& model;
    Callback<> onLeft;
    Handle<Group> waveGroup, servantArea, bottom;
    Handle<DisplayObject> enemy, figure;
    Handle<Text> health;
    Handle<gUI::ProgressBar> bar, trail;
};

} // namespace raid
