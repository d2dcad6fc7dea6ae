/*
 * Checks the price getNeedValueOne puts on a quick outing. Luck 90 still costs 20,000 against a
 * limit of 86 but nothing against 84.
 */
#include "rules/outingRules.hpp"

#include <gtest/gtest.h>

TEST(OutingRules, AQuickOutingIsPricedByEveryReliefUpToTheOneAfterItsLastWalk)
{
    struct Case {
        int luck, autoLuck, power, dTimes;
        Amount cost;
    };
    constexpr Case cases[] = {
        {78, 80, 2, 0, 120'000}, {90, 86, 3, 0, 20'000}, {90, 84, 3, 0, 0}, {79, 80, 0, 2, 60'000}};
    for (const Case& given : cases)
        EXPECT_EQ(outings::getNeedValueOne(given.luck, given.autoLuck, given.power, given.dTimes), given.cost)
            << "luck " << given.luck << " up to " << given.autoLuck;
}
