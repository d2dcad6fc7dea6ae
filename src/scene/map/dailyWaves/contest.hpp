// The replay of one trade: the player and the post face each other above a pair of scales, and their coins run down.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "rules/tables/rows/tradeLevelRow.hpp"
#include "scene/map/dailyWaves/grindViewModel.hpp"

namespace dailyWaves {

enum class Status { clearWin = 1, narrowWin, clearLoss, narrowLoss };

/// An outcome is clear when the winner had a tenth more coins than the loser.
Status getAnimationsStatus(bool isWin, Amount myLastMoney, Amount enemyMoney);

class Contest : public Popup {
public:
    /// The contest stays when `onWeighed` is called.
    Contest(const TradeLevelRow& post, Amount myLastMoney, const Outcome& outcome, Callback<> onWeighed);
};

} // namespace dailyWaves
