// What the digging and hunting events read alike from their servers' answers (damage lines, rankings, claims), and
// the red dot they both compute.
#pragma once

#include "gamelib/eventKit/rewardPanel.hpp"
#include "gamelib/eventPanels/panelModel.hpp"
#include "gamelib/eventPanels/rankBoard.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "util/value.hpp"

#include <functional>
#include <optional>

namespace eventPanels {

/// A field of an answer's row by its position from 1, or from the end when negative; absent at 0, where the layout
/// of a twin's answers has none.
const Value& fieldAt(const Value& row, int position);
/// A field read as a server, 0 where the layout has none.
int serverAt(const Value& row, int position);

/// The lines of an enemy's damage ranking; across servers a line names the player's server too.
std::vector<DamageRow> damageRows(const Value& rows, bool isCross);

/// A one-server ranking: [name, _, score] rows, and the own line's [place, score, name].
BoardRanking localBoard(const Value& rows, const Value& own);
/// The lines of a cross-server ranking of players, [server, name, _, score, user id] rows; `self` is the own line.
std::vector<BoardLine> playerLines(const Value& rows, const PlayerKey& self);
/// Adds the lines of a ranking of servers, the best first, with the player's server `own` marked; where it is listed,
/// its place and score are the own line's.
void addServerLines(BoardRanking& ranking, const Value& rows, int own);

/// Pays the reward of a claim's answer to the player, and returns it.
Awards payClaim(const Value& answer);

/// Whether either board's reward waits to be claimed. Across servers the personal board waits only for a participant.
bool isRewardWaiting(const std::optional<ActiveTimeDetail>& schedule, bool isCross, bool isParticipant,
                     const eventPhase::PhaseOptions& phases,
                     const std::function<eventKit::BoardClaim(int board)>& claimOf);

} // namespace eventPanels
