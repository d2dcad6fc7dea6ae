/*
 * Decides which family a ranking event belongs to, which phase it is in, and whether a player has
 * a reward to collect. The two families keep separate state codes and separate tables, so the
 * event's type has to be turned into a family before a state can be judged. isDue joins phase,
 * state and rank into one answer.
 */
#include "rules/rankEvents.hpp"

#include "rules/tables/tableSet.hpp"

namespace rankEvents {
namespace {

constexpr int firstAllianceType = 101;
constexpr int experienceType = 5;

} // namespace

bool isAllianceType(int type)
{
    // The experience event has a low number but still belongs to the alliances.
    return type == experienceType || type >= firstAllianceType;
}

std::optional<Family> familyOf(int type, bool isAptitudeOpen)
{
    if (isAllianceType(type))
        return Family::alliance;
    // Type 100, just below the alliance range, has no family, nor has zero or a negative type.
    if (type <= 0 || type == firstAllianceType - 1 || (type == abilitiesType && !isAptitudeOpen))
        return {};
    return Family::personal;
}

int claimedState(Family family)
{
    return family == Family::personal ? personal::claimed : alliance::claimed;
}

bool checkInRank(Family family, int rank, int lastMax, int state)
{
    // A claimed alliance reward counts as in rank whatever the rank is now.
    if (family == Family::alliance && state == alliance::claimed)
        return true;
    return rank >= 1 && rank <= lastMax;
}

bool rankState(Family family, int rank, int lastMax, int state)
{
    // For a personal event the state alone decides; rank and lastMax are not looked at.
    if (family == Family::personal)
        return state == personal::unclaimed;
    return state == alliance::settled && checkInRank(family, rank, lastMax, state);
}

int getAwardGrade(const RankBands& bands, int rank)
{
    // Grades count from 1, so 0 is free to mean no band. With bands 1 to 1 and 2 to 5, rank 3 has
    // grade 2.
    for (int number = 1; number <= std::ssize(bands); ++number)
        if (bands[number - 1].min <= rank && rank <= bands[number - 1].max)
            return number;
    return 0;
}

Phase phaseAt(const ActiveTimeDetail& schedule, Seconds now)
{
    if (now < schedule.aStart)
        return Phase::notStarted;
    if (now < schedule.aEnd)
        return Phase::running;
    // With aEnd 200, computeTime 50 and shownUntil 300, settling lasts from 200 to 249, claiming
    // from 250 to 300, and 301 is closed.
    if (now < schedule.aEnd + schedule.computeTime)
        return Phase::settling;
    return now <= schedule.shownUntil ? Phase::claiming : Phase::closed;
}

int rewardedPlaces(const TableSet& tables, int type)
{
    if (isAllianceType(type)) {
        const auto* row = tables.find<RankGrowth2Row>(type);
        // The last band stands for the lowest place, so bands must ascend. A missing row or an
        // empty list gives 0, a lastMax under which no rank is in range.
        return row && !row->rankDetail.empty() ? row->rankDetail.back().max : 0;
    }
    const auto* row = tables.find<RankGrowthRow>(type);
    return row && !row->rankDetail.empty() ? row->rankDetail.back().max : 0;
}

bool isDue(Family family, const ActiveTimeDetail& schedule, Seconds now, int rank, int lastMax, int state)
{
    return phaseAt(schedule, now) == Phase::claiming && state != claimedState(family) &&
           rankState(family, rank, lastMax, state);
}

} // namespace rankEvents
