/*
 * Works out from the schedule table and the reward bands where an arena stands at a given time and
 * what a place in it earns. The schedule lookups share one filter over the arena's group, while
 * the phase is computed from a single row that the caller passes in. The reward functions work on
 * bands the caller supplies and keep no state.
 */
#include "rules/ringRules.hpp"

#include "rules/tables/tableSet.hpp"

#include <algorithm>

namespace ring {
namespace {

// Keeps the table's order, on which `scheduleOf` relies when it takes the last row. A missing
// group gives an empty list.
std::vector<ActiveTimeDetail> rowsOf(const TableSet& tables, int activeType)
{
    std::vector<ActiveTimeDetail> rows;
    if (const auto* group = tables.find<ActiveTimeRow>(scheduleGroup))
        std::ranges::copy_if(group->activeDetail, std::back_inserter(rows),
                             [=](const ActiveTimeDetail& row) { return row.smallType == activeType; });
    return rows;
}

} // namespace

Status getTimeStatus(const ActiveTimeDetail& schedule, Seconds now)
{
    // Each phase includes its start, so with a start at 200, an end at 300 and 50 seconds of
    // computing, 200 is running with 100 left and 300 is settling with 50 left. Settling also
    // includes its last second: 350 still counts, with 0 left, and 351 is `other`.
    if (schedule.shownFrom <= now && now < schedule.aStart)
        return {Phase::notStarted, schedule.aStart - now};
    if (schedule.aStart <= now && now < schedule.aEnd)
        return {Phase::running, schedule.aEnd - now};
    const Seconds settled = schedule.aEnd + schedule.computeTime;
    if (schedule.aEnd <= now && now <= settled)
        return {Phase::settling, settled - now};
    return {};
}

std::vector<ActiveTimeDetail> getOpenAcctive(const TableSet& tables, int activeType, Seconds now)
{
    std::vector<ActiveTimeDetail> rows = rowsOf(tables, activeType);
    std::erase_if(rows, [=](const ActiveTimeDetail& row) { return now < row.shownFrom || row.shownUntil < now; });
    return rows;
}

std::optional<ActiveTimeDetail> scheduleOf(const TableSet& tables, int activeType)
{
    const std::vector<ActiveTimeDetail> rows = rowsOf(tables, activeType);
    return rows.empty() ? std::nullopt : std::optional(rows.back());
}

bool earnsPersonalReward(const std::vector<RingBand>& bands, int place)
{
    // Looks only at the last band's `max`, so the bands must be in ascending order. Place 0 earns
    // nothing.
    return !bands.empty() && place >= 1 && place <= bands.back().max;
}

const RingBand* bandOf(const std::vector<RingBand>& bands, int place)
{
    const auto band =
        std::ranges::find_if(bands, [=](const RingBand& each) { return each.min <= place && place <= each.max; });
    // Points into the caller's vector, so it is valid only as long as that vector is unchanged.
    return band == bands.end() ? nullptr : &*band;
}

Awards personalRewardOf(const RingBand& band, int winTeam)
{
    Awards awards = band.award;
    // Any side other than 1 gets `award2`.
    const Awards& extra = winTeam == 1 ? band.award1 : band.award2;
    awards.insert(awards.end(), extra.begin(), extra.end());
    return awards;
}

} // namespace ring
