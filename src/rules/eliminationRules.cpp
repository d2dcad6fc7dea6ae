/*
 * Turns the tribunal's schedule, its list of eliminations and the number of survivors into the
 * present phase, and derives from that what players see. `getWeedNumTime` is the centre: its
 * `outType` and `outNum` are the kind of values `zoneMark` takes, and its whole result feeds
 * `noticeCode`. The daily fighting hours are a separate reading through `eventPhase`. Everything
 * is computed afresh from the arguments, so the same inputs and time give the same answer.
 */
#include "rules/eliminationRules.hpp"

#include "rules/tables/tableSet.hpp"

namespace elimination {
namespace {

/// Settling shorter than this is skipped.
constexpr Seconds shortestSettle = 3;

// Used for both ways of ending, so after an early `gameOver` the countdown still runs to
// `shownUntil` and not to `aEnd`.
PhaseInfo overUntil(const ActiveTimeDetail& schedule, Seconds now)
{
    return {.phase = Phase::over, .left = schedule.shownUntil - now};
}

} // namespace

Seconds settleSeconds(int survivors, int outNum)
{
    // 0.3 s a head, in tenths so that the rounding up is exact.
    const int beyond = survivors - outNum;
    // Adding 9 before dividing by 10 rounds up: 15 heads beyond the threshold give 54 / 10 = 5 s.
    // Seven give 3 s and still settle, while six give 2 s, which is dropped to 0.
    const Seconds settle = beyond > 0 ? (beyond * 3 + 9) / 10 : 0;
    return settle < shortestSettle ? 0 : settle;
}

std::optional<PhaseInfo> getWeedNumTime(const ActiveTimeDetail& schedule, std::span<const EliminationRow> eliminations,
                                        int survivors, bool gameOver, Seconds now)
{
    // Tested before the schedule, so a finished game is over even at a time when the dates alone
    // would say otherwise.
    if (gameOver)
        return overUntil(schedule, now);
    if (schedule.shownFrom <= now && now < schedule.aStart)
        return PhaseInfo{.phase = Phase::notStarted, .left = schedule.aStart - now, .outType = allSafe};
    if (schedule.aEnd < now)
        return overUntil(schedule, now);
    // The announced time has been handled above, so what remains before `aStart` lies before
    // `shownFrom`.
    if (now < schedule.aStart)
        return std::nullopt;
    // The first row that matches wins, so the rows must be in ascending `outTime`. With `outTime`
    // 1000 and 5 s of settling, 1000 to 1004 is `settling`, and from 1005 the loop moves on to the
    // next row. If settling lasts beyond the next `outTime`, the earlier row keeps precedence
    // until it is done.
    for (const EliminationRow& row : eliminations) {
        const Seconds settle = settleSeconds(survivors, row.outNum);
        const PhaseInfo named{.outType = row.outType, .outNum = row.outNum, .outTime = row.outTime};
        if (row.outTime <= now && now < row.outTime + settle) {
            PhaseInfo info = named;
            info.phase = Phase::settling;
            info.left = row.outTime + settle - now;
            return info;
        }
        if (now < row.outTime) {
            PhaseInfo info = named;
            info.phase = Phase::beforeElimination;
            info.left = row.outTime - now;
            return info;
        }
    }
    return PhaseInfo{.phase = Phase::finalStage, .left = schedule.aEnd - now};
}

eventPhase::Status<eventPhase::Daily> getTimeStatus2(const ActiveTimeDetail& schedule, Seconds now)
{
    eventPhase::Status<eventPhase::Daily> status = eventPhase::getTimeStatus(schedule, now, phaseOptions);
    // Only these two states keep their countdown; for the others `left` is cleared whatever
    // `eventPhase` counted.
    if (status.state != eventPhase::Daily::beforeHours && status.state != eventPhase::Daily::inHours)
        status.left = 0;
    return status;
}

int placesSpared(int outType, int outNum)
{
    // With a threshold of 10, kind 1 spares ten places and the other kinds nine; the lower bound
    // keeps a threshold of 0 from giving -1.
    return outType == 1 ? outNum : std::max(outNum - 1, 0);
}

std::optional<int> zoneMark(int outType, int threshold, int place)
{
    switch (outType) {
    // 0 is the `outType` of a phase without an elimination, such as `finalStage`, so every place
    // is marked safe then.
    case 0:
    case allSafe: return 1;
    case 1:
    case 2: return place <= placesSpared(outType, threshold) ? 1 : 2;
    default: return std::nullopt;
    }
}

std::optional<int> noticeCode(const std::optional<PhaseInfo>& phase, bool holdsPass)
{
    if (!phase)
        return std::nullopt;
    switch (phase->phase) {
    case Phase::notStarted: return holdsPass ? 1 : 2;
    case Phase::beforeElimination: return holdsPass ? 3 : 4;
    case Phase::over: return holdsPass ? 5 : 6;
    // The pass makes no difference while an elimination is settled, unlike in the three phases
    // above.
    case Phase::settling: return 7;
    case Phase::finalStage: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<ActiveTimeDetail> scheduleOf(const TableSet& tables)
{
    // The loop goes on after a match, so a later row of the same type replaces an earlier one.
    std::optional<ActiveTimeDetail> found;
    if (const auto* group = tables.find<ActiveTimeRow>(scheduleGroup))
        for (const ActiveTimeDetail& row : group->activeDetail)
            if (row.smallType == activeType)
                found = row;
    return found;
}

bool getIsOpen(const std::optional<ActiveTimeDetail>& schedule, Seconds now)
{
    // The test for a schedule comes first because the others read through it. An `aStart` of 0
    // marks a row without a start, which stays closed whatever its other dates are.
    return schedule && schedule->aStart != 0 && schedule->shownFrom <= now && now <= schedule->shownUntil;
}

} // namespace elimination
