// The tiers of today's recharges, as the awards' page lists them and the server pays them: which tiers are offered,
// and which wait for the tier before them.
#pragma once

#include "rules/tables/rows/rechargeAwardRows.hpp"

#include <set>
#include <vector>

namespace dailyRecharge {

/// Whether `tier` is offered: a daily one always, the others while the event of daily recharges runs.
bool isOffered(const DayRechargeRow& tier, bool isEventRunning);
/// Whether the tier at `position` is open: one that waits (`unLockRMB`) opens once the tier before it has been claimed
/// today, of the `claimed` tiers by their recharges; the first tier waits for none.
bool isUnlocked(const std::vector<DayRechargeRow>& tiers, std::size_t position, const std::set<Amount>& claimed);

} // namespace dailyRecharge
