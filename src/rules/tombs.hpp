// What both sides of the tomb excavation agree on: its schedules, the grid's width and the ids of its enemies,
// chests and items. The tomb of one server and the tomb across servers differ only where these say so.
#pragma once

#include "rules/eventPhase.hpp"

namespace tombs {

/// Plots of one floor, x from 0.
constexpr int plotsPerFloor = 6;

/// The one-server tomb: over after `aEnd`, and today's hours after their closing.
constexpr eventPhase::PhaseOptions localPhases{
    .group = 15, .overTest = eventPhase::OverTest::afterEnd, .closingTest = eventPhase::ClosingTest::afterClosing};
/// The cross-server tomb, whose phases run on through the settling.
constexpr int crossActiveType = 402;
constexpr eventPhase::PhaseOptions crossPhases{.group = 9,
                                               .smallType = crossActiveType,
                                               .overTest = eventPhase::OverTest::afterSettling,
                                               .closingTest = eventPhase::ClosingTest::afterClosing};

/// The enemies' ids: the boss, whose health shows in percent, then the others; the chests after them.
constexpr int bossID = 1;
constexpr int firstChestID = 8;
constexpr int lastChestID = 10;
constexpr bool isChest(int npcID)
{
    return npcID >= firstChestID && npcID <= lastChestID;
}

} // namespace tombs
