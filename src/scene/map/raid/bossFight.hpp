// The commander's fight screen: his health, worn down by everybody's servants, the servant sent against him, the
// damage list, and once he is dead the banner that leads to the final ranking and its reward.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/navigation/popup.hpp"
#include "scene/map/raid/raidViewModel.hpp"

namespace gUI {
class ProgressBar;
}

namespace raid {

/// Cut after two decimals; a living commander shows at least the least step.
double bossPercent(Amount health, Amount fullHealth, bool isAtLeastOneStep);

class BossFight : public Popup {
public:
    /// `onLeft` builds the main screen again.
    BossFight(RaidViewModel& model, int servantID, Callback<> onLeft);
    void dismiss() override;

private:
    void build(int servantID);
    void refreshServant(int servantID);
    void createRaidPickView();
    void refreshBottom();
    void createEndBanner();
    void createDamageRankView();
    void attack(int servantID);
    void playBlow(int servantID, const BossBlow& blow);
    void createResultView(int servantID, const BossBlow& blow);

    RaidViewModel& model;
    Callback<> onLeft;
    Handle<Group> field, bossGroup, servantArea, bottom;
    Handle<DisplayObject> figure;
    Handle<Text> health;
    Handle<gUI::ProgressBar> bar, trail;
};

} // namespace raid
