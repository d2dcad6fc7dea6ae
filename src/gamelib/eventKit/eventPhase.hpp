// A timed event's place in time, on the game clock and the tables as they are now. Nothing is cached: a reloaded
// table or a resynchronised clock counts from the next question.
//
//     const EventPhase phase(eventPhase::horseRacePhases);
//     if (phase.getTimeStatus().state == eventPhase::Daily::afterHours) ...
#pragma once

#include "rules/eventPhase.hpp"

#include <string>

namespace eventKit {

/// What every event says once it is over.
inline constexpr std::string_view eventOverText = "Событие завершено";
/// Before the time left until a running event ends.
inline constexpr std::string_view endCountdownText = "До конца осталось: ";

class EventPhase {
public:
    explicit EventPhase(eventPhase::PhaseOptions options) : options(options) {}

    /// The row that the queries read; nothing when the tables lack it.
    std::optional<ActiveTimeDetail> schedule() const;

    // Without a schedule the event counts as over and is not offered.
    eventPhase::Status<eventPhase::Daily> getTimeStatus() const;
    eventPhase::Status<eventPhase::Forming> getTimeStatus2() const;
    /// Whether the settling after the end is over.
    bool getComputetime() const;
    /// The toast of an event that is over; nothing while it runs.
    std::optional<std::string> getNowActivityState() const;
    /// Whether the event's icon is offered: any row of the group counts.
    bool getIsOpen() const;
    /// The first moment after now at which any of the above says something else; nothing once none will.
    std::optional<Seconds> nextChange() const;

    const eventPhase::PhaseOptions options;
};

} // namespace eventKit
