/*
 * Checks at which second a contest changes phase, and which award band a place falls into.
 */
#include "rules/squadContest.hpp"

#include <gtest/gtest.h>

namespace {

using namespace squadContest;

TEST(SquadContest, ThePhasesFollowTheScheduleAndTheFormingHours)
{
    // One forming hour ends at 1000 + 3600 = 4600, the contest runs to aEnd, settling adds
    // computeTime up to 5600, and claiming ends at shownUntil. A border second belongs to the
    // phase that starts there.
    const ActiveTimeDetail schedule{
        .smallType = 405, .shownFrom = 0, .shownUntil = 9000, .aStart = 1000, .aEnd = 5000, .computeTime = 600};
    const std::pair<Seconds, Phase> moments[] = {
        {999, Phase::notStarted}, {1000, Phase::forming},  {1000 + 3600 - 1, Phase::forming}, {4600, Phase::contest},
        {5000, Phase::settling},  {5600, Phase::claiming}, {8999, Phase::claiming},           {9000, Phase::notStarted},
    };
    for (const auto& [now, phase] : moments)
        EXPECT_EQ(phaseOf(schedule, 1, now), phase) << now;
    // A forming stage that reaches past the contest's end leaves no contest.
    EXPECT_EQ(phaseOf(schedule, 2, 5100), Phase::forming);
    EXPECT_EQ(phaseOf(schedule, 2, 8200), Phase::claiming);
}

TEST(SquadContest, ThePlaceTakesTheLastBandThatHoldsIt)
{
    const RankBands bands = {
        {1, 1, {AwardEntry::item(1)}}, {1, 1, {AwardEntry::item(2)}}, {2, 5, {AwardEntry::item(3)}}};
    // The result pairs the band's one-based position with its awards.
    EXPECT_EQ(bandOf(bands, 1), (std::pair{2, Awards{AwardEntry::item(2)}}));
    EXPECT_EQ(bandOf(bands, 4)->first, 3);
    EXPECT_FALSE(bandOf(bands, 6));
    EXPECT_FALSE(bandOf(bands, std::nullopt));
}

} // namespace
