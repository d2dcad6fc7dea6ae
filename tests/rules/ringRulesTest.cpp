/*
 * Checks the ring's timetable and its rewards by place: which phase a moment falls in, and which
 * awards a band pays.
 */
#include "rules/ringRules.hpp"

#include <gtest/gtest.h>

namespace ring {
namespace {

const ActiveTimeDetail arena{
    .smallType = advisers, .shownFrom = 100, .shownUntil = 1000, .aStart = 200, .aEnd = 500, .computeTime = 60};

TEST(RingRules, ThePhasesMeetAtTheirBoundaries)
{
    // The number beside a phase is the seconds left in it. Settling ends at 500 + 60 = 560 and
    // still includes that second with 0 left, unlike running, which has ended at 500.
    const std::pair<Seconds, Status> cases[] = {
        {99, {Phase::other, 0}},      {100, {Phase::notStarted, 100}}, {199, {Phase::notStarted, 1}},
        {200, {Phase::running, 300}}, {499, {Phase::running, 1}},      {500, {Phase::settling, 60}},
        {560, {Phase::settling, 0}},  {561, {Phase::other, 0}},        {1000, {Phase::other, 0}},
    };
    for (const auto& [now, status] : cases)
        EXPECT_EQ(getTimeStatus(arena, now), status) << now;
}

TEST(RingRules, OnlyTheLastBandBoundsThePersonalRewardAndEachWinnerAddsHisExtra)
{
    const std::vector<RingBand> bands{
        {.min = 1,
         .max = 1,
         .award = {AwardEntry::item(33)},
         .award1 = {AwardEntry::outfit(41)},
         .award2 = {AwardEntry::outfit(31)}},
        {.min = 2, .max = 5, .award = {AwardEntry::item(32)}},
    };
    for (const auto& [place, earns] : {std::pair{0, false}, {1, true}, {5, true}, {6, false}})
        EXPECT_EQ(earnsPersonalReward(bands, place), earns) << place;
    EXPECT_FALSE(earnsPersonalReward({}, 1));
    EXPECT_EQ(bandOf(bands, 3), &bands[1]);
    EXPECT_EQ(bandOf(bands, 6), nullptr);
    // The second argument picks award1 or award2 to follow the common award; a band with neither
    // pays the common part alone.
    EXPECT_EQ(personalRewardOf(bands[0], 2), (Awards{AwardEntry::item(33), AwardEntry::outfit(31)}));
    EXPECT_EQ(personalRewardOf(bands[1], 1), (Awards{AwardEntry::item(32)}));
}

} // namespace
} // namespace ring
