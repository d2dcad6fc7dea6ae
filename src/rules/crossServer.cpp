/*
 * Works out the course of a cross-server rank event from its activity type and its schedule, and
 * looks up its rewards in the tables. The type decides what is measured and whether a settling
 * time delays the claims. Rewards are reached in two steps, from the activity to its area ID and
 * from there to the bands of the chosen award type; `findBand` then picks the band for a place.
 * The functions keep no state, and the caller supplies the time.
 */
#include "rules/crossServer.hpp"

#include "rules/tables/tableSet.hpp"

#include <algorithm>

namespace crossServer {
namespace {

constexpr std::array duels{1, 2, 3};
constexpr std::array contestsOfMany{201, 202, 203, 204};
constexpr std::array settledContests{211, 212, 214};

// Returns a copy of the row's bands, or an empty list when the area has no row.
template <class Row>
RankBands bandsOf(const TableSet& tables, int areaID)
{
    const Row* row = tables.find<Row>(areaID);
    return row ? row->rankDetail : RankBands();
}

} // namespace

Measure measureOf(int activeType)
{
    const bool isContest =
        isDuel(activeType) || newActivity(activeType) || std::ranges::count(contestsOfMany, activeType) > 0;
    // The cast relies on the last digit of every listed type being a value of `Measure`: 203 gives
    // 3, `tribunal`, and 212 gives 2, `intimacy`. A new type in the lists must keep to this.
    return isContest ? static_cast<Measure>(activeType % 10) : Measure::none;
}

bool isDuel(int activeType)
{
    return std::ranges::count(duels, activeType) > 0;
}

bool newActivity(int activeType)
{
    return std::ranges::count(settledContests, activeType) > 0;
}

Phase checkTime(Seconds now, const ActiveTimeDetail& schedule)
{
    // The tests build on one another and need this order. `aEnd` and `shownUntil` still belong to
    // `running` and `results`, while `shownFrom` and `aStart` already open the next phase.
    if (now < schedule.shownFrom)
        return Phase::hidden;
    if (now < schedule.aStart)
        return Phase::announced;
    if (now <= schedule.aEnd)
        return Phase::running;
    return now <= schedule.shownUntil ? Phase::results : Phase::over;
}

Seconds claimOpensAt(const ActiveTimeDetail& schedule)
{
    // With `aEnd` 1000 and `computeTime` 600, a settled contest pays from 1600, though `checkTime`
    // reports `results` from 1001. Other events pay from 1000 itself, the last second of
    // `running`.
    return schedule.aEnd + (newActivity(schedule.smallType) ? schedule.computeTime : 0);
}

bool isInClaimWindow(Seconds now, const ActiveTimeDetail& schedule)
{
    return claimOpensAt(schedule) <= now && now <= schedule.shownUntil;
}

const RankBand* findBand(const RankBands& rankDetail, int place)
{
    // The search runs from the back, which makes the later of two overlapping bands win. The
    // result points into `rankDetail`, so the list must outlive it; a list returned by
    // `getRankActiveAwardConfig` has to be stored first.
    const auto band = std::find_if(rankDetail.rbegin(), rankDetail.rend(),
                                   [=](const RankBand& each) { return each.min <= place && place <= each.max; });
    return band == rankDetail.rend() ? nullptr : &*band;
}

std::optional<ActiveTimeDetail> getRankActiveConfig(const TableSet& tables, int activeType)
{
    const auto* group = tables.find<ActiveTimeRow>(scheduleGroup);
    const ActiveTimeDetail* schedule = group ? group->find(activeType) : nullptr;
    return schedule ? std::optional(*schedule) : std::nullopt;
}

int areaIDOf(const TableSet& tables, int activeType)
{
    const auto* config = tables.find<MultiAreaConfigRow>(activeType);
    return config ? config->areaID : 0;
}

RankBands getRankActiveAwardConfig(const TableSet& tables, int activeType, AwardType awardType)
{
    // An unknown activity gives area 0, which is then looked up like any other ID.
    const int areaID = areaIDOf(tables, activeType);
    return awardType == AwardType::server ? bandsOf<MultiAreaRankAwardRow>(tables, areaID)
                                          : bandsOf<MultiPerRankAwardRow>(tables, areaID);
}

} // namespace crossServer
