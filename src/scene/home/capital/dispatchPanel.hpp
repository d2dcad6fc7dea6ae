// The choice of a team for a resource point: one to five servants, the bonuses bought for the fight, and the dispatch.
// When the point was held, the replay of the fight opens over everything.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/home/capital/battlefieldView.hpp"

namespace capital {

class DispatchPanel : public Popup {
public:
    static constexpr int teamLimit = 5;

    /// `onComplete` runs after an answer and after a refusal given up, not after the close button.
    DispatchPanel(BattlefieldView& view, BuildingRef building, Callback<> onComplete);

private:
    BattlefieldViewModel& model() const { return view.model(); }
    /// The servants and how many of them can still go, from the model, less those chosen.
    void readServants();
    void refreshHeader();
    void refreshSlots();
    void showServants();
    void showBonuses();
    void choose(int servantID);
    void unchoose(int servantID);
    void restore(int servantID, Handle<Group> row);
    void confirm();
    void dispatch();
    Amount priceOf(int level) const;
    Amount totalOf(int level) const;
    int highestLevel() const;
    int& levelOf(int which);

    BattlefieldView& view;
    BuildingRef building;
    Callback<> onComplete;
    std::vector<ServantChoice> servants;
    std::vector<int> chosen;
    int freeCount = 0;
    TeamBonus bonus;
    Amount bonusCost = 0;
    int tabShown = 0;

    Handle<Group> header, slots, list, costLine;
    Handle<gUI::TabBar> tabs;
};

} // namespace capital
