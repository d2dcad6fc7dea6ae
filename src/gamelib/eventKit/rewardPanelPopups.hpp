// The popups of the reward panel: what a claim has paid, and the ranking of a board.
#pragma once

#include "gamelib/eventKit/rewardPanel.hpp"

namespace eventKit {

/// Four icons a line, the frame growing with the lines; a tap on the mask closes it.
void openRankReward(const std::string& place, const Awards& awards);
/// Under "Рейтинг" and the board's columns; a notice, when there is one, stands in place of the lines.
/// The player's own lines under a ranking, two a row from `top`, named "own1", "own2" and so on.
void addOwnLines(Handle<Group> parent, Rect area, float top, const std::vector<OwnLine>& own);
void openRankingPopup(const std::vector<std::string>& columns, const Ranking& ranking,
                      const std::optional<std::string>& notice);

} // namespace eventKit
