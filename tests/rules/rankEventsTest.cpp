/*
 * Checks how a ranking event leads to an award: its type gives a family, the clock a phase, the
 * rank a band, and the state whether the award is still open. isDue brings phase, rank and state
 * together. The two families read rank and state differently, so they are tested side by side.
 */
#include "rules/rankEvents.hpp"

#include <gtest/gtest.h>

namespace {

using namespace rankEvents;

TEST(RankEvents, TypesBelongToOneFamilyOrNone)
{
    struct Case {
        int type;
        bool isAptitudeOpen;
        std::optional<Family> family;
    };
    // Type 5 belongs to the alliance although 1 and 10 around it are personal, and 11 has a family
    // only while aptitude is open.
    const Case cases[] = {
        {1, false, Family::personal},   {10, false, Family::personal},  {11, false, std::nullopt},
        {11, true, Family::personal},   {5, false, Family::alliance},   {100, true, std::nullopt},
        {101, false, Family::alliance}, {104, false, Family::alliance}, {0, true, std::nullopt},
    };
    for (const Case& it : cases)
        EXPECT_EQ(familyOf(it.type, it.isAptitudeOpen), it.family) << it.type;
}

TEST(RankEvents, QualificationReadsOnlyTheLastBandAndTheAlliancesClaim)
{
    struct Case {
        Family family;
        int rank;
        int state;
        bool qualifies;
        bool canClaim;
    };
    constexpr int lastMax = 30;
    // For a person, rankState looks at the state alone and is true even at rank 31 or 0. For an
    // alliance it needs both settled and a rank within 30, while a claimed state counts as
    // qualified even at rank 40.
    const Case cases[] = {
        {Family::personal, 30, personal::unclaimed, true, true},
        {Family::personal, 31, personal::unclaimed, false, true},
        {Family::personal, 0, personal::unclaimed, false, true},
        {Family::personal, 3, personal::claimed, true, false},
        {Family::alliance, 5, alliance::running, true, false},
        {Family::alliance, 5, alliance::settled, true, true},
        {Family::alliance, 40, alliance::settled, false, false},
        {Family::alliance, 40, alliance::claimed, true, false},
    };
    for (const Case& it : cases) {
        EXPECT_EQ(checkInRank(it.family, it.rank, lastMax, it.state), it.qualifies) << it.rank << " " << it.state;
        EXPECT_EQ(rankState(it.family, it.rank, lastMax, it.state), it.canClaim) << it.rank << " " << it.state;
    }
}

TEST(RankEvents, TheFirstBandThatHoldsTheRankPays)
{
    // Rank 4 lies in two bands, and the earlier one wins. Grades count from 1, which leaves 0 for
    // no band.
    const RankBands bands{{.min = 1, .max = 1}, {.min = 2, .max = 5}, {.min = 4, .max = 10}};
    EXPECT_EQ(getAwardGrade(bands, 1), 1);
    EXPECT_EQ(getAwardGrade(bands, 4), 2);
    EXPECT_EQ(getAwardGrade(bands, 10), 3);
    EXPECT_EQ(getAwardGrade(bands, 11), 0);
    EXPECT_EQ(getAwardGrade(bands, 0), 0);
}

TEST(RankEvents, TheClaimIsDueOnlyBetweenTheResultsAndTheEndOfTheWindow)
{
    // Results come at 300 + 60 = 360, the first second of claiming; the last is 500 itself, since
    // shownUntil is inclusive.
    const ActiveTimeDetail event{.smallType = 1, .shownUntil = 500, .aStart = 100, .aEnd = 300, .computeTime = 60};
    EXPECT_EQ(phaseAt(event, 99), Phase::notStarted);
    EXPECT_EQ(phaseAt(event, 299), Phase::running);
    EXPECT_EQ(phaseAt(event, 300), Phase::settling);
    EXPECT_EQ(phaseAt(event, 360), Phase::claiming);
    EXPECT_EQ(phaseAt(event, 500), Phase::claiming);
    EXPECT_EQ(phaseAt(event, 501), Phase::closed);
    EXPECT_FALSE(isDue(Family::personal, event, 359, 1, 30, personal::unclaimed));
    EXPECT_TRUE(isDue(Family::personal, event, 360, 1, 30, personal::unclaimed));
    EXPECT_FALSE(isDue(Family::personal, event, 360, 1, 30, personal::claimed));
    EXPECT_FALSE(isDue(Family::alliance, event, 400, 31, 30, alliance::settled));
    EXPECT_FALSE(isDue(Family::alliance, event, 400, 2, 30, alliance::claimed));
    EXPECT_TRUE(isDue(Family::alliance, event, 400, 2, 30, alliance::settled));
}

} // namespace
