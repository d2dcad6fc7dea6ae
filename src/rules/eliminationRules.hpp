// What client and server agree on about the elimination tribunal: when it is offered, where it stands in its chain of
// eliminations, how long each elimination settles, which places an elimination spares, and the daily hours in which
// players may fight.
#pragma once

#include "rules/eventPhase.hpp"
#include "rules/tables/rows/eliminationRows.hpp"

#include <optional>
#include <span>

class TableSet;

namespace elimination {

/// The group of `activeTime` that holds the tribunal, and its type there.
constexpr int scheduleGroup = 9;
constexpr int activeType = 403;
/// Admits to the tribunal's duels; an observer without it watches.
constexpr int passItem = 761;

/// The daily window: the fights are refused outside `inHours`, and the tribunal's own hours say `notStarted`
/// between its announcement and its start.
constexpr eventPhase::PhaseOptions phaseOptions{.group = scheduleGroup,
                                                .smallType = activeType,
                                                .overTest = eventPhase::OverTest::atEnd,
                                                .closingTest = eventPhase::ClosingTest::atClosing,
                                                .hasNotStarted = true,
                                                .offerFrom = eventPhase::OfferFrom::shownFrom};

/// Where the chain of eliminations stands.
enum class Phase {
    /// Fights run; the elimination named is the next one.
    beforeElimination = 1,
    /// All fights are over, or only one alliance is left: the claims run until `shownUntil`.
    over = 2,
    /// Every elimination is past; fights go on until `aEnd`.
    finalStage = 3,
    /// The elimination named is being settled.
    settling = 4,
    /// Announced, not yet begun.
    notStarted = 5,
};

/// How the zone marks read the phase: spare everyone.
constexpr int allSafe = 3;

struct PhaseInfo {
    Phase phase = Phase::over;
    /// To the end of the phase.
    Seconds left = 0;
    /// The elimination concerned; zeros where there is none (`allSafe` before the start).
    int outType = 0;
    int outNum = 0;
    Seconds outTime = 0;

    bool operator==(const PhaseInfo&) const = default;
};

/// The settling of an elimination that finds so many survivors: 0.3 s for each beyond the threshold, rounded up, and
/// none where that is under 3 s.
Seconds settleSeconds(int survivors, int outNum);

/// Where the chain stands now; nothing before the announcement. `gameOver` ends it at once.
std::optional<PhaseInfo> getWeedNumTime(const ActiveTimeDetail& schedule, std::span<const EliminationRow> eliminations,
                                        int survivors, bool gameOver, Seconds now);

/// The daily window as the tribunal reads it: `notStarted` and `afterHours` count nothing down.
eventPhase::Status<eventPhase::Daily> getTimeStatus2(const ActiveTimeDetail& schedule, Seconds now);

/// How many of the best places an elimination of that kind and threshold spares.
int placesSpared(int outType, int outNum);

/// A survivor's mark at a place, 1 safe or 2 inside the zone, under the `outType` in force; nothing for an unknown
/// kind.
std::optional<int> zoneMark(int outType, int threshold, int place);

/// Which notice the screens show, for the phase and whether the player holds the pass; nothing in the final stage.
std::optional<int> noticeCode(const std::optional<PhaseInfo>& phase, bool holdsPass);

/// The last row of the tribunal's type; nothing without one.
std::optional<ActiveTimeDetail> scheduleOf(const TableSet& tables);
/// The icon is offered from the announcement to the end of the claims, both included, for a row that has a start.
bool getIsOpen(const std::optional<ActiveTimeDetail>& schedule, Seconds now);

} // namespace elimination
