/*
 * Turns one schedule row and a moment into the event's phases, by comparing the moment with the
 * row's own times and with playing hours rebuilt from the day boundary. The two status queries are
 * chains of tests in which the first match wins, so their order is part of the rule. The helpers
 * above them decide on which exact second a limit is passed, as the event's options ask. The
 * search for the next change knows no rules of its own: it asks the same queries again at later
 * moments. Nothing is stored between calls.
 */
#include "rules/eventPhase.hpp"

#include <algorithm>
#include <tuple>
#include <vector>

namespace eventPhase {
namespace {

constexpr Seconds daySeconds = 24 * 3600;
constexpr Seconds hourSeconds = 3600;

// With aEnd 1000 and computeTime 600, the event is over from 1000 under atEnd, from 1001 under
// afterEnd and from 1601 under afterSettling.
bool isOverForTheDay(const ActiveTimeDetail& schedule, Seconds now, OverTest test)
{
    switch (test) {
    case OverTest::atEnd: return schedule.aEnd <= now;
    case OverTest::afterEnd: return schedule.aEnd < now;
    case OverTest::afterSettling: return settledAt(schedule) < now;
    }
    return false;
}

bool isAfterHours(const ActiveTimeDetail& schedule, Seconds now, ClosingTest test)
{
    switch (test) {
    case ClosingTest::atClosing: return closingOf(schedule, now) <= now;
    case ClosingTest::afterClosing: return closingOf(schedule, now) < now;
    case ClosingTest::none: return false;
    }
    return false;
}

} // namespace

Seconds nextDayBoundary(Seconds now)
{
    // Division truncates toward zero, so moments before 0 are rounded down by hand: -1 gives day
    // -1 and the boundary 0. A moment exactly on a boundary belongs to the day it opens, so 86400
    // gives 172800.
    const Seconds days = now >= 0 ? now / daySeconds : -((-now + daySeconds - 1) / daySeconds);
    return (days + 1) * daySeconds;
}

Seconds openingOf(const ActiveTimeDetail& schedule, Seconds now)
{
    // Counted back from the end of the day: a pStart of 10 lies 14 hours before the boundary, at
    // ten o'clock of the day that holds now.
    return nextDayBoundary(now) - (24 - schedule.pStart) * hourSeconds;
}

Seconds closingOf(const ActiveTimeDetail& schedule, Seconds now)
{
    return nextDayBoundary(now) - (24 - schedule.pEnd) * hourSeconds;
}

Seconds settledAt(const ActiveTimeDetail& schedule)
{
    return schedule.aEnd + schedule.computeTime;
}

Status<Daily> getTimeStatus(const ActiveTimeDetail& schedule, Seconds now, const PhaseOptions& options)
{
    // Tested first, so an event that has ended reports over even in the middle of its playing
    // hours.
    if (isOverForTheDay(schedule, now, options.overTest))
        return {Daily::over, 0};
    if (options.hasNotStarted && schedule.shownFrom <= now && now < schedule.aStart)
        return {Daily::notStarted, schedule.aStart - now};
    if (const Seconds opening = openingOf(schedule, now); now < opening)
        return {Daily::beforeHours, opening - now};
    if (isAfterHours(schedule, now, options.closingTest))
        return {Daily::afterHours, 0};
    return {Daily::inHours, nextDayBoundary(now) - now};
}

Status<Forming> getTimeStatus2(const ActiveTimeDetail& schedule, Seconds now, const PhaseOptions& options)
{
    if (schedule.aEnd < now)
        return {Forming::over, 0};
    // The forming day goes before the closing test, so the daily hours do not interrupt it. Its
    // last second still counts as forming, with 0 left.
    if (options.formingSeconds) {
        const Seconds formingEnds = schedule.aStart + *options.formingSeconds;
        if (schedule.aStart < now && now <= formingEnds)
            return {Forming::forming, formingEnds - now};
    }
    if (closingOf(schedule, now) < now)
        return {Forming::afterHours, 0};
    return {Forming::contest, schedule.aEnd - now};
}

bool getComputetime(const ActiveTimeDetail& schedule, Seconds now)
{
    return settledAt(schedule) < now;
}

bool isEventOver(const ActiveTimeDetail& schedule, Seconds now, const PhaseOptions& options)
{
    return getTimeStatus2(schedule, now, options).state == Forming::over;
}

bool getIsOpen(std::span<const ActiveTimeDetail> rows, Seconds now, const PhaseOptions& options)
{
    // Both ends of the window belong to it, and an empty list offers nothing.
    return std::ranges::any_of(rows, [&](const ActiveTimeDetail& row) {
        const Seconds start = options.offerFrom == OfferFrom::aStart ? row.aStart : row.shownFrom;
        return start <= now && now <= row.shownUntil;
    });
}

std::optional<Seconds> nextChange(const ActiveTimeDetail& schedule, Seconds now, const PhaseOptions& options)
{
    // The seconds left are kept out of the comparison; they differ from second to second and would
    // make nearly every candidate look like a change.
    const auto states = [&](Seconds at) {
        return std::tuple(getTimeStatus(schedule, at, options).state, getTimeStatus2(schedule, at, options).state,
                          getComputetime(schedule, at));
    };
    // Every state turns at one of these moments, or a second after it; today's hours and tomorrow's are both here.
    std::vector<Seconds> moments{schedule.shownFrom, schedule.aStart, schedule.aEnd, settledAt(schedule)};
    if (options.formingSeconds)
        moments.push_back(schedule.aStart + *options.formingSeconds);
    for (const Seconds day : {now, nextDayBoundary(now)})
        moments.insert(moments.end(), {openingOf(schedule, day), closingOf(schedule, day), nextDayBoundary(day)});
    std::vector<Seconds> candidates;
    // Limits tested with a strict comparison turn one second late, hence the second candidate: an
    // aEnd of 1000 under afterEnd changes the state at 1001. Only moments after now are kept, so a
    // screen that renews itself at the result moves forward.
    for (const Seconds moment : moments)
        for (const Seconds at : {moment, moment + 1})
            if (at > now)
                candidates.push_back(at);
    // The moments come in no fixed order; sorting makes the first difference found the earliest
    // one.
    std::ranges::sort(candidates);
    const auto shown = states(now);
    for (const Seconds at : candidates)
        if (states(at) != shown)
            return at;
    return std::nullopt;
}

std::span<const ActiveTimeDetail> rowsOf(const ActiveTimeRow* group)
{
    // The span looks into the group's own rows and is valid only as long as they are.
    return group ? std::span<const ActiveTimeDetail>(group->activeDetail) : std::span<const ActiveTimeDetail>();
}

const ActiveTimeDetail* scheduleOf(const ActiveTimeRow* group, const PhaseOptions& options)
{
    if (!group)
        return nullptr;
    if (options.smallType)
        return group->find(*options.smallType);
    return group->activeDetail.empty() ? nullptr : &group->activeDetail.front();
}

} // namespace eventPhase
