// The capital's screen: one map level at a time, its popups drawn into the screen's own group. Back does nothing while
// it stands; it is left by the overview's exit button.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/home/capital/battlefieldViewModel.hpp"
#include "util/guard.hpp"
#include "util/signal.hpp"

namespace capital {

class CapitalLevel;

/// Where a level starts: the first row built, the building to show and its level, and the row to highlight.
struct LevelOptions {
    Kind kind = Kind::residence;
    int jumpIndex = 1;
    int jumpColumn = 1;
    int jumpLevel = 1;
    int actualIndex = 0;
    float newScale = 0.5f;
};

class BattlefieldView : public ViewOf<BattlefieldViewModel> {
public:
    using ViewOf::model;

    /// Replaces the level shown.
    void createMainView(const LevelOptions& options);
    /// Closes the doors, builds the level of `kind` behind them and opens them again.
    void changeHouseType(Kind kind);

    void openHouseDetail(const BuildingRef& building, Callback<> onClosed);
    void openHoldings(Callback<> onClosed);
    /// Once per entry, when the server has settled something since the last.
    void openSettlementOnce();
    /// What stands open redraws after the capital has been entered again, and what was settled meanwhile shows.
    void showRenewed();
    void openTeamFight(const BuildingRef& building, std::string enemyName, int enemyArea);

    Handle<CapitalLevel> level;
    /// After the screen has entered again: what stands open redraws from the model.
    Signal<> renewed;
    /// The plate of the player's own residence, as the overview last drew it.
    Callback<> refreshMyHousePlate;

private:
    void create() override;

    Guard backHeld;
};

} // namespace capital
