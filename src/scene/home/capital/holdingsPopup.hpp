// The player's stake in the capital: the points his garrisons hold or have held, each with its production, its
// countdown and the button that collects or settles it; and the records of the battles fought over his holdings.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/home/capital/battlefieldView.hpp"

namespace capital {

/// Collecting points whose collection has ended, and plundered ones; then those whose next collection is due; then
/// the other collecting ones; then the finished. The newest capture first within each; other states are left out.
std::vector<HoldingRow> getMyhouseInfo(std::vector<HoldingRow> rows, Seconds now);
std::string getDescribe(const BattlefieldViewModel& model, int result, Kind kind, int level);
std::string getBattleInfo(const BattlefieldViewModel& model, Kind kind, int level, Amount lost);

class HoldingsPopup : public Popup {
public:
    HoldingsPopup(BattlefieldView& view, Callback<> onClosed);

private:
    BattlefieldViewModel& model() const { return view.model(); }
    void showHoldings();
    void showDefences();
    void addCard(Handle<Group> list, int place, float y);
    void collect(int place);
    void jumpTo(const HoldingRow& row);

    BattlefieldView& view;
    std::vector<HoldingRow> rows;
    /// The cards laid so far; a rebuild lays as many pages again.
    int cardsShown = 0;
    Handle<Group> content;
    Handle<gUI::TabBar> tabs;
};

} // namespace capital
