// Where a timed event stands in time: whether it is offered, over or settled, and whether today's playing hours or its
// squad-forming day are running. Pure queries over one schedule row and the game time, shared by every timed event;
// what differs between events is a `PhaseOptions`.
#pragma once

#include "rules/tables/rows/activeTimeRow.hpp"

#include <span>

namespace eventPhase {

/// The state of the daily window.
enum class Daily {
    beforeHours = 0,
    inHours = 1,
    over = 2,
    afterHours = 3,
    /// Shown but not begun; only for events that ask for it.
    notStarted = 4,
};

/// The state of the forming-day window.
enum class Forming { forming = 0, contest = 1, over = 2, afterHours = 3 };

template <class State>
struct Status {
    State state{};
    /// Until the state's own moment; 0 where it has none.
    Seconds left = 0;

    bool operator==(const Status&) const = default;
};

/// When the daily window takes the event as over.
enum class OverTest {
    /// From `aEnd` itself.
    atEnd,
    /// Only after `aEnd`.
    afterEnd,
    /// Only after the settling that follows `aEnd`.
    afterSettling,
};

/// When the daily window takes today's hours as over.
enum class ClosingTest {
    /// From today's closing itself.
    atClosing,
    /// Only after it.
    afterClosing,
    /// Never: after the hours counts as inside them.
    none,
};

/// Which moment opens the window in which the event's icon is offered.
enum class OfferFrom { aStart, shownFrom };

struct PhaseOptions {
    /// The group of `activeTime` that holds the schedule.
    int group = 0;
    /// The row of that `smallType`; the first row when absent.
    std::optional<int> smallType;
    OverTest overTest = OverTest::atEnd;
    ClosingTest closingTest = ClosingTest::atClosing;
    /// `Daily::notStarted` while `shownFrom` ≤ now < `aStart`.
    bool hasNotStarted = false;
    OfferFrom offerFrom = OfferFrom::aStart;
    /// How long the forming day runs from `aStart`; absent for events without one.
    std::optional<Seconds> formingSeconds;
};

/// The horse race's choice.
constexpr PhaseOptions horseRacePhases{.group = 16, .formingSeconds = 24 * 3600};

/// The smallest multiple of a day that is greater than now.
Seconds nextDayBoundary(Seconds now);
/// Today's playing hours, from their opening to their closing.
Seconds openingOf(const ActiveTimeDetail& schedule, Seconds now);
Seconds closingOf(const ActiveTimeDetail& schedule, Seconds now);
Seconds settledAt(const ActiveTimeDetail& schedule);

/// The daily window; inside the hours, the seconds to the next day boundary.
Status<Daily> getTimeStatus(const ActiveTimeDetail& schedule, Seconds now, const PhaseOptions& options);
/// The forming-day window; in the contest, the seconds to `aEnd`.
Status<Forming> getTimeStatus2(const ActiveTimeDetail& schedule, Seconds now, const PhaseOptions& options);
/// Whether the settling after `aEnd` is over; at its very last second it is not.
bool getComputetime(const ActiveTimeDetail& schedule, Seconds now);
/// The event is over for its players: the forming-day window says so.
bool isEventOver(const ActiveTimeDetail& schedule, Seconds now, const PhaseOptions& options);
/// Whether any of the rows offers the event's icon now.
bool getIsOpen(std::span<const ActiveTimeDetail> rows, Seconds now, const PhaseOptions& options);
/// The first moment after now at which the daily window, the forming-day window or the settling says something else;
/// nothing once none of them will change again. A screen that shows the phases renews itself then.
std::optional<Seconds> nextChange(const ActiveTimeDetail& schedule, Seconds now, const PhaseOptions& options);

/// The rows of the event's group, and of those the one its queries read; null when the tables lack it.
std::span<const ActiveTimeDetail> rowsOf(const ActiveTimeRow* group);
const ActiveTimeDetail* scheduleOf(const ActiveTimeRow* group, const PhaseOptions& options);

} // namespace eventPhase
