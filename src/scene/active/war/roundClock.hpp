// What every list of the war's rounds shows alike: a round's label, the note of a round not yet drawn, and where a
// round stands on the clock, with the countdown that goes with it.
#pragma once

#include "rules/warSchedule.hpp"

namespace war {

/// Where a round stands: open for dispatch, locked until its battle, counted until its result, settled.
enum class RoundTime { open, locked, counting, settled };

struct RoundClock {
    RoundTime time = RoundTime::open;
    /// To the battle while locked, to the result while counting; 0 otherwise.
    Seconds left = 0;

    /// The line before the countdown; empty while none shows.
    std::string_view label() const;
};

/// The round at that place of the schedule, at that moment.
RoundClock roundClock(const Schedule& schedule, int index, Seconds now);

/// "Битва 3" and its date, or the span of the truce.
std::string roundLabel(const RoundTip& tip);

/// "Четвертьфинал: кто прошёл дальше": who goes on from that round.
std::string promotedAfter(const RoundTip& previous);
/// "Кто вышел в четвертьфинал по итогам отбора": who goes on from the qualifiers.
std::string qualifiedNote(const Schedule& schedule);

/// Of a playoff round whose previous round has no result yet: who goes on is not known, so the list of those
/// promoted is awaited; nothing for any other round.
std::optional<std::string> promotionNote(const Schedule& schedule, const RoundTip& tip, Seconds now);

/// Calls `onCounted` once on crossing the end of a round's counting, and `onLocked` once on crossing a round's
/// lock, however far the clock moved between two looks.
class RoundWatch {
public:
    RoundWatch(const Schedule& schedule, Seconds now) : schedule(&schedule), last(schedule.marks(now)) {}

    /// Which of the two instants the clock has crossed since the last look.
    std::pair<bool, bool> crossed(Seconds now);

private:
    const Schedule* schedule;
    RoundMarks last;
};

} // namespace war
