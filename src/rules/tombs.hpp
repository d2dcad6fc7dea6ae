// What both sides of the tomb excavation agree on: its schedules, commands, the grid's width and the ids of its
// enemies, chests and items. The tomb of one server and the tomb across servers differ only where these say so.
#pragma once

#include "rules/eventPhase.hpp"
#include "rules/groupEvents.hpp"

#include <string_view>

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

/// A floor's grid, and a dig of one of its plots.
struct GridCommands {
    std::string_view grid, dig;
};
/// The commands of one twin: the group event's and the grid's.
struct Commands : groupEvents::Commands, GridCommands {};

/// On one server one command claims both boards, which its request names.
constexpr std::string_view localClaim = "091707";
// clang-format off
constexpr Commands localCommands{
    {.enter = "091700", .shop = "091708", .exchange = "091709", .buy = "091710", .buyChance = "091711",
     .chest = "091703", .join = "091704", .blow = "091705", .ranking = "091706", .awardList = "091712",
     .personalClaim = localClaim, .secondClaim = localClaim, .restore = groupEvents::sharedRestore.code},
    {.grid = "091701", .dig = "091702"}};
constexpr Commands crossCommands{
    {.enter = "080100_RC", .shop = "080108_RC", .exchange = "080109_RC", .buy = "080110_RC", .buyChance = "080111_RC",
     .chest = "080103_RC", .join = "080104_RC", .blow = "080105_RC", .ranking = "080106_RC", .awardList = "080112_RC",
     .personalClaim = groupEvents::crossClaim.code, .secondClaim = groupEvents::crossClaim.code, .restore = "080113_RC"},
    {.grid = "080101_RC", .dig = "080102_RC"}};
// clang-format on

/// The sortie of the one-server tomb's fights, which the shared restore frees.
constexpr int tombSortie = 7;

/// The boss and the chests, by the ids of every group event.
using groupEvents::bossID;
using groupEvents::firstChestID;
using groupEvents::isChest;
using groupEvents::lastChestID;

} // namespace tombs
