/*
 * Checks that a ranking event stops counting at its end. One purchase is made while the event runs
 * and another after it has closed, and the score the server reports must be the same both times.
 */
#include "support/serverFixture.hpp"

#include <fmt/format.h>

namespace {

constexpr Seconds hour = 3600;
constexpr int coinsSpent = 1;

} // namespace

class LimitedGoals : public ServerFixture {
protected:
    Amount progress()
    {
        const Value ranking = send("090501", {{"limitType", coinsSpent}});
        EXPECT_TRUE(isAccepted(ranking)) << ranking.dump();
        return ranking["info"].at(2).integer();
    }
    /// Levels of servants are bought with coins.
    bool spendCoins()
    {
        // Servants are tried in turn until one purchase is accepted; any_of stops there, so a call
        // buys at most one level.
        const Holdings held = holdings();
        return std::ranges::any_of(
            held.servants, [this](const auto& it) { return isAccepted(send("040101", {{"servantID", it.first}})); });
    }
};

TEST_F(LimitedGoals, WhatIsSpentAfterTheEndCountsNothing)
{
    enterAs("veteran");
    scheduleEndingInAnHour(2);
    ASSERT_TRUE(isAccepted(send("090500")));
    ASSERT_TRUE(spendCoins());
    const Amount atTheEnd = progress();
    ASSERT_GT(atTheEnd, 0);

    // The end was set one hour ahead, so two hours pass it. The purchase below must still succeed,
    // or the equal scores would prove nothing.
    wallClock += 2 * hour;
    ASSERT_TRUE(spendCoins());
    EXPECT_EQ(progress(), atTheEnd);
}
