// The tomb's boards in the reward panel: the bands of a ranking and its claim, and the full ranking in the columns
// and own lines of each twin.
#pragma once

#include "gamelib/eventKit/rewardPanel.hpp"
#include "gamelib/tomb/tombModel.hpp"

namespace tomb {

/// Board 1 the personal ranking, board 2 the alliance's or the servers'.
eventKit::RewardBoard rewardBoard(TombModel& model, int board);

/// What a kill of each enemy pays, without a claim.
eventKit::RewardBoard killBoard(const TombModel& model);

/// The full ranking of a board as the reward panel shows it.
eventKit::Ranking shownRanking(const TombModel& model, int board, const eventPanels::BoardRanking& ranking);

} // namespace tomb
