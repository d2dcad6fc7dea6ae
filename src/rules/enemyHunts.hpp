// What both sides of the enemy hunt agree on: its schedule, the ids of its enemies and chests, what a search finds
// and how the client comes back to the search.
#pragma once

#include "rules/eventPhase.hpp"

namespace enemyHunts {

/// The hunt of one server: over only once its settling has passed, today's hours after their closing.
constexpr eventPhase::PhaseOptions localPhases{
    .group = 12, .overTest = eventPhase::OverTest::afterSettling, .closingTest = eventPhase::ClosingTest::afterClosing};
/// The hunt across servers, activity 401 of the cross-server schedules.
constexpr int crossActiveType = 401;
constexpr eventPhase::PhaseOptions crossPhases{.group = 9,
                                               .smallType = crossActiveType,
                                               .overTest = eventPhase::OverTest::afterSettling,
                                               .closingTest = eventPhase::ClosingTest::afterClosing};

/// The main boss, whose health shows in percent; the other enemies; the chests.
constexpr int bossID = 1;
constexpr int firstEnemyID = 2;
constexpr int lastEnemyID = 7;
constexpr int firstChestID = 8;
constexpr int lastChestID = 10;
/// Every answer's `npc` list has a row for each id.
constexpr int npcKinds = 10;

constexpr bool isChest(int npcID)
{
    return npcID >= firstChestID && npcID <= lastChestID;
}

/// What a search turned up.
enum class Found { nothing = 0, enemy = 1, chest = 2 };
/// How the search hub is entered: from the main screen, or back from what a search found.
enum class IntoType { fromMain = 1, back = 2 };

/// The gold of the first chance bought in a day; each one more costs one more of it.
constexpr Amount chanceBasePrice = 10;
/// The sortie of the hunt's fights, which the shared restore frees.
constexpr int huntSortie = 12;

/// The shared list's two halves: what still stands, and what was beaten or opened.
enum class ScanType { standing = 1, beaten = 2 };
/// The rankings of the one-server hunt, and of the hunt across servers.
enum class LocalRanking { personal = 1, alliance = 2 };
enum class CrossRanking { server = 1, personal = 2 };
/// The claim of a one-server ranking: nothing due, due and waiting, taken.
enum class ClaimState { none = 1, due = 2, claimed = 3 };

} // namespace enemyHunts
