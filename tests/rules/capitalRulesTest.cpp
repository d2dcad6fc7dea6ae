/*
 * Checks the capital's timed amounts: enthusiasm that returns by the hour, units a point produces
 * while it is collected, and the keys of holdings. Times are plain seconds passed in, so each case
 * fixes its own clock.
 */
#include "rules/capitalRules.hpp"

#include "support/sampleTables.hpp"

#include <gtest/gtest.h>

namespace {

using namespace capital;

constexpr EnergyRates none{.perHour = 5, .limit = 50};

TEST(CapitalRules, EnthusiasmComesBackByWholeHoursUpToTheLimit)
{
    // The stored time moves by whole hours only, so the 10 seconds over in the second case count
    // towards the next hour. In the third, 45 + 4 × 5 = 65 is cut to 50.
    const struct {
        Enthusiasm before;
        Seconds now;
        Enthusiasm after;
    } cases[] = {
        {{10, 7200}, 7200 + 3599, {10, 7200}},
        {{10, 7200}, 7200 + 3600 * 3 + 10, {25, 7200 + 3600 * 3}},
        {{45, 0}, 3600 * 4, {50, 3600 * 4}},
        // At or above the limit nothing is added, but the step still moves on.
        {{70, 0}, 3600 * 2 + 1, {70, 3600 * 2}},
    };
    for (const auto& [before, now, after] : cases)
        EXPECT_EQ(recover(before, none, now), after) << before.energy << " " << now;
}

TEST(CapitalRules, AResidenceLevelHasItsRatesAndNoneHasTheEntryAnswers)
{
    const Tables snapshot = sampleTables(json(R"({"houseConfig": [[0, 1, 500, 40], [1, 10, 300, 20]]})"));
    EXPECT_EQ(residenceRates(*snapshot, 1, none), (EnergyRates{20, 300}));
    EXPECT_EQ(residenceRates(*snapshot, -1, none), none);
    EXPECT_EQ(residenceRates(*snapshot, 6, none), none);
}

TEST(CapitalRules, APointProducesUntilItsCollectionEnds)
{
    const ResConfigRow row{.resNum = 10, .resLevel = 2, .collectionSec = 1000, .resPerSec = 30, .costEnergy = 4};
    // 1000 ÷ 30 gives 33 whole units. What is left to produce rounds up instead: 61 seconds to the
    // end still count as 3 units.
    EXPECT_EQ(allUnits(row), 33);
    EXPECT_EQ(surplusUnits(row, 0, 500), 33);
    EXPECT_EQ(surplusUnits(row, 500, 500), 0);
    EXPECT_EQ(surplusUnits(row, 561, 500), 3);
    EXPECT_EQ(surplusUnits(row, 5000, 500), 33);

    EXPECT_EQ(awaitingUnits(row, 0, 0, 0, 900), 0);
    EXPECT_EQ(awaitingUnits(row, 100, 100, 1100, 190), 3);
    // By 250 five units are made, and two of them were already taken at 160.
    EXPECT_EQ(awaitingUnits(row, 100, 160, 1100, 250), 3);
    // Long past the end, what is waiting is what was produced before it.
    EXPECT_EQ(awaitingUnits(row, 100, 100, 1100, 90000), 33);
    EXPECT_EQ(unitProgress(row, 100, 175), (std::pair<Seconds, Seconds>{15, 30}));
}

TEST(CapitalRules, AHoldingsKeyWritesItsNumbersOneAfterTheOther)
{
    EXPECT_EQ(holdingKey(1, 3, 5), 135);
    EXPECT_EQ(holdingKey(2, 0, 117), 20117);
}

} // namespace
