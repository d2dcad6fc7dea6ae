/*
 * Plays the raid through its daily windows: blows on the commander in the evening and on the
 * army's waves at midday, then the rewards, the points table and the exchange of points. Each test
 * sets wallClock to the hour it needs before it enters, because the server's answers depend on the
 * window. Figures read directly from the server are compared with those in its answers.
 */
#include "support/serverFixture.hpp"

namespace {

constexpr Seconds day = 86400;
constexpr Seconds hour = 3600;

class Raid : public ServerFixture {
protected:
    /// Into the commander's window, half an hour after it opened, and one blow on him.
    void strikeBoss()
    {
        // Integer division cuts the clock back to midnight, and the hours are added from there:
        // 1772452800 is noon, its midnight is 1772409600, and 20:30 is 1772483400.
        wallClock = wallClock / day * day + 20 * hour + hour / 2;
        enterAs("veteran");
        ASSERT_TRUE(isAccepted(send("140200")));
        const Value blow = send("140201", {{"servantID", 1}});
        ASSERT_TRUE(isAccepted(blow));
        ASSERT_GT(blow["base"].at(1).at(1).integer(), 0);
    }
};

TEST_F(Raid, TheRankRewardIsPaidOnceByWhicheverComesFirstOfTheRankingAndTheNextEntry)
{
    const struct {
        const char* what;
        Seconds later;
        const char* first;
        const char* second;
    } cases[] = {{"the ranking after the window", hour, "140202", "140000"},
                 {"the entry after the window", hour, "140000", "140202"},
                 {"the entry of the next day", day, "140000", "140000"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        start();
        // The case before moved the clock, so each one returns to the same day with a newly
        // started server.
        wallClock = 1772452800;
        strikeBoss();
        EXPECT_TRUE(awardsFrom(send("140000")["info"].at(2)).empty()) << "paid while he lives";
        wallClock += each.later;
        const Amount gold = holdings().gold;
        const Value first = send(each.first);
        // The ranking carries the reward at index 3 and the entry at index 2. The std::string
        // makes this a comparison of text; two plain char pointers would be compared by address.
        const Value& firstReward = first["info"].at(each.first == std::string("140202") ? 3 : 2);
        ASSERT_FALSE(awardsFrom(firstReward).empty());
        const Amount paid = holdings().gold - gold;
        EXPECT_GT(paid, 0);
        const Value second = send(each.second);
        EXPECT_TRUE(awardsFrom(second["info"].at(each.second == std::string("140202") ? 3 : 2)).empty());
        // Measured from before the first request, the gain must still equal the first payment, so
        // the second request paid nothing.
        EXPECT_EQ(holdings().gold - gold, paid);
    }
}

TEST_F(Raid, PointsAreExchangedAtPricesThatRiseWithinTheirLimits)
{
    enterAs("veteran");
    const Amount points = send("140000")["info"].at(3).integer();
    ASSERT_EQ(points, 205);
    Amount left = points;
    // The price rises by 5 with each exchange, and the 205 points cover exactly two: 205 - 100 =
    // 105, then 105 - 105 = 0. The third attempt below is therefore refused.
    for (const Amount price : {100, 105}) {
        const Value exchanged = send("140002", {{"sort", 1}});
        ASSERT_TRUE(isAccepted(exchanged));
        left -= price;
        EXPECT_EQ(exchanged["info"].at(1).integer(), left);
        EXPECT_EQ(server->figure("raidPoints"), left);
    }
    // A misspelt figure name throws, so a typing error cannot pass for an empty result.
    EXPECT_THROW((void)server->figure("raidPoint"), std::invalid_argument);
    EXPECT_FALSE(isAccepted(send("140002", {{"sort", 1}})));
    EXPECT_FALSE(isAccepted(send("140002", {{"sort", 99}})));
    const Value entered = send("140000");
    EXPECT_EQ(entered["info"].at(3).integer(), 0);
    EXPECT_EQ(entered["info"].at(5), *Value::parse("[[1, 2]]"));
}

TEST_F(Raid, ThePointsTableCountsEveryStrikerAndTheKillersComeLatestFirst)
{
    // Late in the army's window the simulated raiders have struck; then the player strikes a wave.
    wallClock = wallClock / day * day + 13 * hour;
    enterAs("veteran");
    ASSERT_TRUE(isAccepted(send("140100")));
    const int wave = send("140100")["info"].at(1).int32();
    const Value blow = send("140101", {{"legionID", wave}, {"servantID", 1}});
    ASSERT_TRUE(isAccepted(blow));
    const Amount gained = blow["result"].at(2).integer();
    const Value ranked = send("140001");
    const auto rows = ranked["score"].items();
    ASSERT_GT(rows.size(), 1U);
    // Neighbours may tie, so the order is checked as not rising.
    for (std::size_t index = 1; index < rows.size(); ++index)
        EXPECT_GE(rows[index - 1].at(3).integer(), rows[index].at(3).integer());
    const int place = ranked["info"].at(1).int32();
    ASSERT_GT(place, 0);
    EXPECT_EQ(ranked["info"].at(2).integer(), gained);
    // Places count from 1 and the rows from 0, so place 3 is rows[2].
    EXPECT_EQ(rows[static_cast<std::size_t>(place) - 1].at(3).integer(), gained);
    EXPECT_EQ(server->figure("raidDayPoints"), gained);
    EXPECT_TRUE(ranked["kill"].items().empty());
}

} // namespace
