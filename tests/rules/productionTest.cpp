/*
 * Pins the arithmetic of production with literal inputs; the cool-down case alone reads rows from
 * the sample tables. Many cases sit on rounding and interval edges, where a changed comparison
 * would show first.
 */
#include "rules/production.hpp"

#include "support/sampleTables.hpp"

#include <gtest/gtest.h>

TEST(Production, PointsComeBackByWholeIntervalsUpToTheCap)
{
    // 700 seconds hold two intervals of 300, so the stamp moves to 1600, not 1700, and the spare
    // 100 seconds count towards the next point.
    EXPECT_EQ(calPoint({2, 1000}, 5, 300, 1700), (Points{4, 1600}));
    EXPECT_EQ(calPoint({2, 1000}, 5, 300, 1299), (Points{2, 1000}));
    EXPECT_EQ(calPoint({2, 1000}, 5, 300, 0), (Points{2, 1000}));
    EXPECT_EQ(calPoint({7, 1000}, 5, 300, 9000), (Points{7, 1000}));
    EXPECT_EQ(calPoint({0, 0}, 5, 1, 1'000'000'000'000).count, 5);
}

TEST(Production, PointsCountTheSameWhenLookedAtAlongTheWayAndTheCapRisesAfter)
{
    EXPECT_EQ(calPoint({2, 1000}, 5, 300, 2500), (Points{5, 1900}));
    // Reaching the cap moves the stamp on by the three points gained, to 1900 instead of 2500, so
    // raising the cap at 2600 gives the same answer as one direct call.
    EXPECT_EQ(calPoint(calPoint({2, 1000}, 5, 300, 2500), 6, 300, 2600), (Points{6, 2200}));
    EXPECT_EQ(calPoint({2, 1000}, 6, 300, 2600), (Points{6, 2200}));
}

TEST(Production, IntellectBringsCoinsPoliticsProvisionsAndCharmSoldiers)
{
    const Attributes player{{1, 20, 300, 4000}};
    EXPECT_EQ(getProducingNumber(player, ProducingKind::money), 20);
    EXPECT_EQ(getProducingNumber(player, ProducingKind::food), 300);
    EXPECT_EQ(getProducingNumber(player, ProducingKind::soldier), 4000);
}

TEST(Production, TheStatesBonusRoundsUpAndALevyPaysNoProvisionsForIt)
{
    EXPECT_EQ(yieldWithBonus(330626, 0.06), 350464); // 350463.56
    EXPECT_EQ(yieldWithBonus(1000, 0), 1000);
    EXPECT_EQ(levyFood(264164, 0.06), 264164);
    EXPECT_EQ(levyFood(10, 0.05), 10); // 10.5 rounds up to 11, of which 1 is the bonus
}

TEST(Production, TheCoolDownNeedsMoreIntellectThanARowsMinimum)
{
    const Tables tables = sampleTables();
    for (const auto [brains, seconds] : {std::pair{100, 1800}, {101, 600}, {1000, 600}, {1001, 300}})
        EXPECT_EQ(getProducingCoolTime(*tables, brains), seconds) << brains;
}

TEST(Production, AnArmysStrengthIsRoundedDownAndNeverWraps)
{
    EXPECT_EQ(getFightValue(1000, 500), 1500);
    // 3 * 1.5 is 4.5, cut to 4.
    EXPECT_EQ(getFightValue(3, 500), 4);
    EXPECT_GT(getFightValue(999'900'000'000, 999'900'000'000), 0);
}
