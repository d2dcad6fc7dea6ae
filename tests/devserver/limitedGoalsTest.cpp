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
        const Holdings held = holdings();
        return std::ranges::any_of(
            held.servants, [this](const auto& it) { return isAccepted(send("040101", {{"servantID", it.first}})); });
    }
};

TEST_F(LimitedGoals, WhatIsSpentAfterTheEndCountsNothing)
{
    enterAs("veteran");
    // The activity ends in the middle of a day, an hour from now.
    const Seconds now = server->now();
    server->control("rows", {"activeTime", fmt::format("[[2,[[1,{0},{1},{0},{2},3600,0,24]]]]", now - hour,
                                                       now + 24 * hour, now + hour)});
    ASSERT_TRUE(isAccepted(send("090500")));
    ASSERT_TRUE(spendCoins());
    const Amount atTheEnd = progress();
    ASSERT_GT(atTheEnd, 0);

    wallClock += 2 * hour;
    ASSERT_TRUE(spendCoins());
    EXPECT_EQ(progress(), atTheEnd);
}
