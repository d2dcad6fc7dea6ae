// What both sides of the enemy hunt agree on: its schedule, the ids of its enemies and chests, what a search finds
// and how the client comes back to the search.
#pragma once

#include "rules/eventPhase.hpp"
#include "rules/groupEvents.hpp"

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

/// The main boss, the other enemies between it and the chests.
using groupEvents::bossID;
using groupEvents::firstChestID;
using groupEvents::isChest;
using groupEvents::lastChestID;
constexpr int firstEnemyID = bossID + 1;
constexpr int lastEnemyID = firstChestID - 1;
/// Every answer's `npc` list has a row for each id.
constexpr int npcKinds = lastChestID;

/// What a search turned up.
enum class Found { nothing = 0, enemy = 1, chest = 2 };
/// How the search hub is entered: from the main screen, or back from what a search found.
enum class IntoType { fromMain = 1, back = 2 };

/// The gold of the first chance bought in a day; each one more costs one more of it.
constexpr Amount chanceBasePrice = 10;
/// The sortie of the hunt's fights, which the shared restore frees.
constexpr int huntSortie = 12;

/// The search hub, a search, and the list shared with the player's alliance or group.
struct SearchCommands {
    std::string_view hub, search, shared;
};
/// The commands of one twin: the group event's and the search's.
struct Commands : groupEvents::Commands, SearchCommands {};

// clang-format off
constexpr Commands localCommands{
    {.enter = "091600", .shop = "091601", .exchange = "091602", .buy = "091603", .buyChance = "091606",
     .chest = "091607", .join = "091608", .blow = "091609", .ranking = "091611", .awardList = "091610",
     .personalClaim = "091612", .secondClaim = "091613", .restore = groupEvents::sharedRestore.code},
    {.hub = "091604", .search = "091605", .shared = "091615"}};
constexpr Commands crossCommands{
    {.enter = "070100_RC", .shop = "070101_RC", .exchange = "070102_RC", .buy = "070103_RC", .buyChance = "070106_RC",
     .chest = "070107_RC", .join = "070108_RC", .blow = "070109_RC", .ranking = "070111_RC", .awardList = "070110_RC",
     .personalClaim = groupEvents::crossClaim.code, .secondClaim = groupEvents::crossClaim.code, .restore = "070116_RC"},
    {.hub = "070104_RC", .search = "070105_RC", .shared = "070115_RC"}};
// clang-format on

/// The shared list's two halves: what still stands, and what was beaten or opened.
enum class ScanType { standing = 1, beaten = 2 };
/// The rankings of the one-server hunt, and of the hunt across servers.
enum class LocalRanking { personal = 1, alliance = 2 };
enum class CrossRanking { server = 1, personal = 2 };
/// The claim of a one-server ranking: nothing due, due and waiting, taken.
enum class ClaimState { none = 1, due = 2, claimed = 3 };

} // namespace enemyHunts
