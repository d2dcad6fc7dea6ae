// The rank events of the own server: which family takes an event, who qualifies for a reward and when it can be
// claimed. The client's screens and the server's hub flags both ask here.
#pragma once

#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/rankGrowthRows.hpp"

#include <optional>

class TableSet;

namespace rankEvents {

/// Of `activeTime`, one row per event type.
constexpr int scheduleGroup = 1;
/// The abilities' event, offered only while the login switch allows it.
constexpr int abilitiesType = 11;
constexpr int leaderPosition = 1, memberPosition = 4;

enum class Family { personal, alliance };

/// Null for a type that neither family takes.
std::optional<Family> familyOf(int type, bool isAptitudeOpen);
/// Reads `rankGrowth2` for the alliances' types, `rankGrowth` for the others.
bool isAllianceType(int type);

/// The claim states, as the server sends them.
namespace personal {
constexpr int unclaimed = 0, claimed = 1;
}
namespace alliance {
constexpr int running = 1, settled = 2, claimed = 3;
}

int claimedState(Family family);

/// The own rank, from 1; 0 for an entrant without one, who never qualifies. An alliance that has claimed qualifies
/// whatever its rank.
bool checkInRank(Family family, int rank, int lastMax, int state);
/// Whether the reward can be claimed now that the results are settled.
bool rankState(Family family, int rank, int lastMax, int state);
/// From 1, the first band that holds the rank; 0 outside every band.
int getAwardGrade(const RankBands& bands, int rank);

enum class Phase { notStarted, running, settling, claiming, closed };
Phase phaseAt(const ActiveTimeDetail& schedule, Seconds now);

/// The number of rewarded places of an event: the last band's `max`, 0 without bands.
int rewardedPlaces(const TableSet& tables, int type);

/// Settled, qualified and not yet claimed: what lights the hub's flag of the family.
bool isDue(Family family, const ActiveTimeDetail& schedule, Seconds now, int rank, int lastMax, int state);

} // namespace rankEvents
