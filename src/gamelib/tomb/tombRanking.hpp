// The tomb's boards in the reward panel: the bands of a ranking and its claim, and the full ranking in the columns,
// colours and own lines of each twin.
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

/// One server: the first three places in red, deep yellow and green. Across servers: the own server's lines in blue,
/// the others in a red that reads on the dark rows.
Color lineColor(const TombVariant& variant, int place, const eventPanels::BoardLine& line);

} // namespace tomb
