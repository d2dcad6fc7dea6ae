/*
 * Places the raid's two windows on the clock and tells where a moment falls among them. Everything
 * is measured back from the day's end, so dayEnd comes first, dayTable builds on it, and the phase
 * tests read only the finished table.
 */
#include "rules/raidDay.hpp"

namespace raidDay {
namespace {

constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;
constexpr int hoursOfDay = 24;

Seconds atHour(Seconds end, int hourOfDay)
{
    // Hour 24 is the end itself and hour 0 is a full day earlier.
    return end - (hoursOfDay - hourOfDay) * hour;
}

} // namespace

Seconds dayEnd(Seconds now)
{
    // The second remainder keeps times below 0 right: -1 is 86399 seconds into its day, which ends
    // at 0.
    const Seconds intoDay = ((now % day) + day) % day;
    return now - intoDay + day;
}

RaidDayTable dayTable(Seconds now, std::span<const RaidRow> windows)
{
    const Seconds end = dayEnd(now);
    // A window that starts and ends at the day's end never runs, and its phase stays before
    // throughout that day.
    RaidDayTable table{
        .dayEnd = end, .dayStart = end - day + 1, .armyStart = end, .armyEnd = end, .bossStart = end, .bossEnd = end};
    if (!windows.empty()) {
        table.armyStart = atHour(end, windows[0].pStart);
        table.armyEnd = atHour(end, windows[0].pEnd);
    }
    if (windows.size() > 1) {
        table.bossStart = atHour(end, windows[1].pStart);
        table.bossEnd = atHour(end, windows[1].pEnd);
    }
    return table;
}

bool isRunning(const RaidDayTable& day, Seconds now)
{
    return (day.armyStart < now && now < day.armyEnd) || (day.bossStart < now && now < day.bossEnd);
}

Phase armyPhase(const RaidDayTable& day, Seconds now)
{
    // The starting second already counts as running here, while isRunning leaves it out.
    if (now < day.armyStart)
        return Phase::before;
    return now < day.armyEnd ? Phase::running : Phase::after;
}

Phase bossPhase(const RaidDayTable& day, Seconds now)
{
    if (now < day.bossStart)
        return Phase::before;
    return now < day.bossEnd ? Phase::running : Phase::after;
}

} // namespace raidDay
