// What the digging and hunting events read alike from their servers' answers, and the red dot they both compute.
#pragma once

#include "gamelib/eventKit/rewardPanel.hpp"
#include "gamelib/eventPanels/panelModel.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "util/value.hpp"

#include <functional>
#include <optional>

namespace eventPanels {

/// The lines of an enemy's damage ranking; across servers a line names the player's server too.
std::vector<DamageRow> damageRows(const Value& rows, bool isCross);

/// Pays the reward of a claim's answer to the player, and returns it.
Awards payClaim(const Value& answer);

/// Whether either board's reward waits to be claimed. Across servers the personal board waits only for a participant.
bool isRewardWaiting(const std::optional<ActiveTimeDetail>& schedule, bool isCross, bool isParticipant,
                     const eventPhase::PhaseOptions& phases,
                     const std::function<eventKit::BoardClaim(int board)>& claimOf);

} // namespace eventPanels
