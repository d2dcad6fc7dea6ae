/*
 * Checks when a recharge tier's lock is open, given the amounts already claimed, and when a tier
 * is offered at all.
 */
#include "rules/dailyRecharge.hpp"

#include <gtest/gtest.h>

namespace {

TEST(DailyRecharge, ATierThatWaitsOpensOnceTheTierBeforeItIsClaimed)
{
    // A lock names the amount of another tier, not its position: 98 waits for 30, and 198 waits
    // for 98. The first tier names its own amount and is open all the same, since nothing stands
    // before it.
    const std::vector<DayRechargeRow> tiers{
        {.RMB = 6, .unLockRMB = 6}, {.RMB = 30}, {.RMB = 98, .unLockRMB = 30}, {.RMB = 198, .unLockRMB = 98}};
    struct Case {
        std::size_t position;
        std::set<Amount> claimed;
        bool isUnlocked;
    };
    const Case cases[] = {
        // The first tier waits for none, and one without a lock for nothing.
        {0, {}, true},
        {1, {}, true},
        {2, {}, false},
        {2, {30}, true},
        // A claim further back opens nothing.
        {3, {6, 30}, false},
        {3, {98}, true},
    };
    for (const auto& [position, claimed, isUnlocked] : cases)
        EXPECT_EQ(dailyRecharge::isUnlocked(tiers, position, claimed), isUnlocked) << position;
}

TEST(DailyRecharge, ADailyTierIsOfferedAlsoWhileTheEventIsClosed)
{
    EXPECT_TRUE(dailyRecharge::isOffered({.isDaily = true}, false));
    EXPECT_FALSE(dailyRecharge::isOffered({.isDaily = false}, false));
    EXPECT_TRUE(dailyRecharge::isOffered({.isDaily = false}, true));
}

} // namespace
