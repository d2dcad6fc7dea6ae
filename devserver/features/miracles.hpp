// The chance of a critical success, which a role's VIP level allows so many times a day for each kind of action.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/tables/rows/miracleRow.hpp"
#include "rules/tables/rows/vipRow.hpp"

namespace server {

struct MiraclesToday {
    std::map<MiracleTrigger, int> counts;
    /// Set by the control `miracle`.
    bool isNextCertain = false;

    SAVED(counts, isNextCertain)
};

/// The factor by which this action's gain is multiplied: 1 unless it is a miracle.
inline int rollMiracle(const Context& context, MiracleTrigger trigger)
{
    constexpr double chance = 0.1;
    auto& today = context.today<MiraclesToday>();
    const bool isAllowed = today.counts[trigger] < context.table<VipRow>().at(context.role().vipLV).miracle;
    if (!std::exchange(today.isNextCertain, false) && !(isAllowed && context.random().chance(chance)))
        return 1;
    ++today.counts[trigger];
    return context.table<MiracleRow>().at(static_cast<int>(trigger)).multiple;
}

} // namespace server
