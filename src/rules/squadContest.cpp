/*
 * Places a moment on the contest's timetable and finds the reward band of a place.
 */
#include "rules/squadContest.hpp"

namespace squadContest {

namespace {
constexpr Seconds secondsPerHour = 3600;
} // namespace

Seconds formingEnd(const ActiveTimeDetail& schedule, Seconds teamHours)
{
    return schedule.aStart + teamHours * secondsPerHour;
}

Seconds claimOpensAt(const ActiveTimeDetail& schedule)
{
    return schedule.aEnd + schedule.computeTime;
}

Phase phaseOf(const ActiveTimeDetail& schedule, Seconds teamHours, Seconds now)
{
    // Each test relies on the ones before having failed, so their order matters. The limits are
    // exclusive: at `aEnd` itself the settling has begun. If the forming time reaches `aEnd`, the
    // contest phase never occurs.
    if (now < schedule.aStart)
        return Phase::notStarted;
    if (now < formingEnd(schedule, teamHours))
        return Phase::forming;
    if (now < schedule.aEnd)
        return Phase::contest;
    if (now < claimOpensAt(schedule))
        return Phase::settling;
    if (now < schedule.shownUntil)
        return Phase::claiming;
    return Phase::notStarted;
}

std::optional<std::pair<int, Awards>> bandOf(const RankBands& bands, std::optional<int> place)
{
    if (!place)
        return std::nullopt;
    std::optional<std::pair<int, Awards>> found;
    // The search goes on after a match, so a later overlapping band replaces an earlier one. With
    // bands 1–1 and 2–10, place 5 earns band 2; place 11 earns none.
    for (int index = 0; index < std::ssize(bands); ++index)
        if (bands[index].min <= *place && *place <= bands[index].max)
            found = {{index + 1, bands[index].rewardFormat}};
    return found;
}

} // namespace squadContest
