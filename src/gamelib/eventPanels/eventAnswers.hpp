// What the digging and hunting events read alike from their servers' answers, and the red dot they both compute.
#pragma once

#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/eventKit/rewardPanel.hpp"
#include "gamelib/eventPanels/panelModel.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "util/value.hpp"

#include <functional>
#include <optional>

namespace eventPanels {

/// The lines of an enemy's damage ranking; across servers a line names the player's server too.
std::vector<DamageRow> damageRows(const Value& rows, bool isCross);

/// The answer to the cross-server entry for the group of `activeType`: it turns to that group's address and hands over
/// its record of the pass and the claims, null without one.
Callback<const crossServer::ClaimRecords&> groupEntry(int activeType,
                                                      Callback<const crossServer::ClaimRecord*> onEntered);

/// Whether the player holds the pass `passItem`; nobody holds none.
bool holdsPass(int passItem);

/// Pays the reward of a claim's answer to the player, and returns it.
Awards payClaim(const Value& answer);

/// Whether either board's reward waits to be claimed. Across servers the personal board waits only for a participant.
bool isRewardWaiting(const std::optional<ActiveTimeDetail>& schedule, bool isCross, bool isParticipant,
                     const eventPhase::PhaseOptions& phases,
                     const std::function<eventKit::BoardClaim(int board)>& claimOf);

} // namespace eventPanels
