// The universal events: their phases, today's hours in which items are used, the picture the target wears, and which
// rank rewards wait to be claimed. The client's screens and the server's handlers both ask here.
#pragma once

#include "rules/eventPhase.hpp"
#include "rules/tables/rows/multiActiveRows.hpp"

namespace multiActive {

/// Of `activeTime`, one row per event, whose `smallType` is the event's id.
constexpr int scheduleGroup = 8;

/// Shown from `shownFrom`, over only once the settling after `aEnd` has passed, and inside today's hours from their
/// opening to the day's end, whatever the closing hour says.
constexpr eventPhase::PhaseOptions phasesOf(int activeID)
{
    return {.group = scheduleGroup,
            .smallType = activeID,
            .overTest = eventPhase::OverTest::afterSettling,
            .closingTest = eventPhase::ClosingTest::none,
            .offerFrom = eventPhase::OfferFrom::shownFrom};
}

/// Whether an item may be used now: from today's opening to its closing, both included.
enum class UseWindow { allowed, notBegun, closed };
UseWindow useWindow(const ActiveTimeDetail& schedule, Seconds now);

/// Whether the target stands: until today's closing.
enum class BossStatus { standing = 0, gone = 3 };
BossStatus bossStatus(const ActiveTimeDetail& schedule, Seconds now);

/// The target's picture, 1 to 4, by the hour of the day (0 to 23): the later the mark passed, the lower the number.
int imageType(const std::vector<HourMark>& timeState, int hour);

/// A claim's state as the server sends it.
enum class ClaimState { unmet = 1, claimable = 2, claimed = 3 };

/// A place as the server sends it: a number, or a text for none.
std::optional<int> placeOf(const Value& rank);

/// The last place that a kind's bands pay; 0 without bands.
int lastPaidPlace(const std::vector<PlaceBand>& bands);

struct Standing {
    std::optional<int> place;
    ClaimState state = ClaimState::unmet;
};

/// A kind's dot: the event is over, its reward is claimable and its place lies within its bands.
bool isRed(const Standing& standing, int lastPlace, bool isOver);
/// The main screen's dot: either kind's.
bool getRed(const Standing& personal, int personalLast, const Standing& alliance, int allianceLast, bool isOver);

/// The kinds of ranking, in the order of the claim states and bands.
enum class RankKind { personal = 1, alliance = 2 };

} // namespace multiActive
