/*
 * Decides from the caller's tiers and claims which recharge tiers are offered and which are open,
 * keeping no state.
 */
#include "rules/dailyRecharge.hpp"

namespace dailyRecharge {

bool isOffered(const DayRechargeRow& tier, bool isEventRunning)
{
    return tier.isDaily || isEventRunning;
}

bool isUnlocked(const std::vector<DayRechargeRow>& tiers, std::size_t position, const std::set<Amount>& claimed)
{
    // Position 0 must be tested first, since `position - 1` would wrap around there.
    return position == 0 || tiers.at(position).unLockRMB <= 0 || claimed.contains(tiers.at(position - 1).RMB);
}

} // namespace dailyRecharge
