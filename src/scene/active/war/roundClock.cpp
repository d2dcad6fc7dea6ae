/*
 * Places a round on the clock by comparing `now` with three instants taken from the schedule
 * (lock, battle start, result), and words the lines shown beside it. Only RoundWatch keeps state:
 * the marks of its last look, which the next one is measured against.
 */
#include "scene/active/war/roundClock.hpp"

#include "model/timelib.hpp"

#include <algorithm>

namespace war {

std::string_view RoundClock::label() const
{
    switch (time) {
    case RoundTime::locked: return "До начала битвы осталось: ";
    case RoundTime::counting: return "До подведения итогов осталось: ";
    default: return {};
    }
}

RoundClock roundClock(const Schedule& schedule, int index, Seconds now)
{
    const Seconds start = schedule.raceTime(index), resultAt = start + countingTime;
    // Tested from the latest instant back to the earliest, so the first match is the furthest
    // state reached; a moment equal to an instant already belongs to the later state.
    if (resultAt <= now)
        return {RoundTime::settled};
    if (start <= now)
        return {RoundTime::counting, resultAt - now};
    if (start - schedule.base().lock() <= now)
        return {RoundTime::locked, start - now};
    return {RoundTime::open};
}

std::string roundLabel(const RoundTip& tip)
{
    return tip.kind == 0 ? timelib::formatPeriod(tip.from, tip.until)
                         : tip.title + " — " + timelib::formatMDHMTime(tip.from);
}

std::string promotedAfter(const RoundTip& previous)
{
    return previous.title + ": кто прошёл дальше";
}

std::string qualifiedNote(const Schedule& schedule)
{
    return "Кто вышел в " + roundName(schedule.finalRound(), RoundCase::into) + " по итогам отбора";
}

std::optional<std::string> promotionNote(const Schedule& schedule, const RoundTip& tip, Seconds now)
{
    if (tip.kind != 2 || schedule.raceTime(tip.index - 1) + countingTime <= now)
        return std::nullopt;
    if (tip.level == 0)
        return qualifiedNote(schedule);
    const auto& tips = schedule.tips();
    // `tip` must be in tips() with a line before it, which is taken as its previous round.
    const auto previous = std::ranges::find(tips, tip) - 1;
    return promotedAfter(*previous);
}

std::pair<bool, bool> RoundWatch::crossed(Seconds now)
{
    const RoundMarks marks = schedule->marks(now);
    const bool counted = marks.counted > last.counted, locked = marks.locked > last.locked;
    // Replaced on each look, so a crossing is reported once.
    last = marks;
    return {counted, locked};
}

} // namespace war
