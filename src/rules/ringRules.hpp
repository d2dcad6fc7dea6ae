// What client and server agree on about the arena: its phases, when it is offered, and which places of the winning
// side earn a personal reward.
#pragma once

#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/ringRows.hpp"

class TableSet;

namespace ring {

/// The group of `activeTime` that holds both arenas.
constexpr int scheduleGroup = 17;
constexpr int advisers = 301, wives = 302;

enum class Phase {
    /// Before it is shown, and after the settling: the claims run then.
    other = 0,
    running = 1,
    settling = 2,
    notStarted = 3,
};

struct Status {
    Phase phase = Phase::other;
    /// To the end of the phase; 0 in `other`.
    Seconds left = 0;

    bool operator==(const Status&) const = default;
};

Status getTimeStatus(const ActiveTimeDetail& schedule, Seconds now);

/// The rows of the arena's type that are shown now.
std::vector<ActiveTimeDetail> getOpenAcctive(const TableSet& tables, int activeType, Seconds now);
/// The last row of the arena's type; nothing without one.
std::optional<ActiveTimeDetail> scheduleOf(const TableSet& tables, int activeType);

/// Whether a numbered place earns a personal reward: it is within the last band.
bool earnsPersonalReward(const std::vector<RingBand>& bands, int place);
/// The band of a place; null outside them.
const RingBand* bandOf(const std::vector<RingBand>& bands, int place);
/// Of the band, what a winner of that side gets: `award`, then the side's extra.
Awards personalRewardOf(const RingBand& band, int winTeam);

} // namespace ring
