// The enemies and chests that the player's alliance, or across servers his group, found and left: those still
// standing, which he may fight or open, and those already beaten, with who beat them and what it paid.
#pragma once

#include "gamelib/enemyHunt/huntModel.hpp"
#include "gamelib/navigation/popup.hpp"

#include <array>

namespace enemyHunt {

/// "sharedList", with the tabs "standing" and "beaten", its rows "shared1" on (each with its "battle" or "forward")
/// and the order button "order".
class SharedList : public Popup {
public:
    /// `onRefresh` runs when a fight or chest opened from the list ends.
    SharedList(HuntModel& model, Callback<> onRefresh);

private:
    /// Asks for the half at most once per the model's refresh span, and draws it.
    void show(enemyHunts::ScanType scan);
    void draw(enemyHunts::ScanType scan);
    void buildRow(Handle<Group> line, const SharedEnemyRow& row, bool isStanding);
    bool mayAct();
    void battle(const SharedEnemyRow& row);
    void forward(const SharedEnemyRow& row);

    HuntModel& model;
    Callback<> onRefresh;
    Handle<Group> content;
    /// Each half's rows and the time from which it asks again.
    std::array<std::vector<SharedEnemyRow>, 2> cached;
    std::array<Seconds, 2> nextAsk{};
};

/// The share of health left as the list shows it: truncated to two decimals, and never 0 while it lives.
double healthShare(Amount health, Amount maxBlood);
/// What a beaten row paid, as the list writes it.
std::string rewardText(const Awards& awards);

} // namespace enemyHunt
