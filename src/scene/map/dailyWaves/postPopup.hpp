// The window of the current trade post: what it sets against the player, and what it may give.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "rules/award.hpp"
#include "rules/tables/rows/tradeLevelRow.hpp"

namespace dailyWaves {

class PostPopup : public WindowPopup {
public:
    PostPopup(const TradeLevelRow& post, Awards nextAward, Callback<> onTrade);
};

} // namespace dailyWaves
