/*
 * Checks a banquet, a worship and a bow at the palace by their messages, comparing the answers
 * with each other and with the player's gold. The banquet and the worship depend on time, so their
 * tests move wallClock between messages that are otherwise the same.
 */
#include "support/serverFixture.hpp"

namespace {

class Honours : public ServerFixture {};

TEST_F(Honours, ABanquetFillsWithGuestsAndASaboteurAndIsSettledOnlyAfterItsEnd)
{
    enterAs("veteran");
    ASSERT_TRUE(isAccepted(send("190108", {{"partyType", 1}, {"isOpen", 1}})));
    // Late enough for two guests to have come, but before the end, so the result still reads 0.
    wallClock += 700;
    const Value early = send("190110");
    EXPECT_EQ(early["notice"].size(), 2);
    EXPECT_EQ(early["notice"].at(2).at(4), 4) << "the second guest sabotages";
    EXPECT_EQ(early["result"].at(1), 0);
    EXPECT_EQ(early["leave"].size(), 2);
    EXPECT_EQ(send("190110")["leave"].size(), 0) << "arrivals are handed over once";

    wallClock += 3600;
    const Value settled = send("190110");
    EXPECT_EQ(settled["result"].at(1), 1);
    EXPECT_EQ(send("190104")["enemy"].size(), 3);
    EXPECT_FALSE(isAccepted(send("190110"))) << "a settled banquet is no longer open";
    EXPECT_EQ(send("190101")["info"].at(1), 1050) << "its points are its score";
}

TEST_F(Honours, AWorshipIsOncePerRankingAndDay)
{
    enterAs("veteran");
    const Value lists = send("120100");
    const Value& target = lists["influence"].at(1);
    ASSERT_TRUE(isAccepted(send("120101", {{"rankType", 1}, {"userID", target.at(4)}})));
    EXPECT_FALSE(isAccepted(send("120101", {{"rankType", 1}, {"userID", target.at(4)}})));
    EXPECT_EQ(send("120100")["worship"], Value::list(1, 0, 0));
    wallClock += 86400;
    EXPECT_EQ(send("120100")["worship"], Value::list(0, 0, 0));
}

TEST_F(Honours, ABowPaysTheStateBonusOnlyWithTheSalaryThatCountsIt)
{
    enterAs("veteran");
    const Value palace = send("091200_N");
    const Amount salary = palace["sly"].at(1).at(4).integer();
    const Amount gold = holdings().gold;
    server->control("palaceBonus", {"30"});
    // The bonus rose by 30 after the salary was read, so the old figure is answered with a notice
    // and pays nothing. Sending salary + 30 is what gets paid, and gold grows by exactly that sum.
    const Value changed = send("030101_N", {{"targetUserID", 0}, {"honorID", 800}, {"salary", salary}});
    EXPECT_EQ(changed["welfare"].at(1), 1);
    EXPECT_EQ(holdings().gold, gold);
    const Value paid = send("030101_N", {{"targetUserID", 0}, {"honorID", 800}, {"salary", salary + 30}});
    EXPECT_EQ(paid["countryWelfare"].at(3), 30);
    EXPECT_EQ(holdings().gold, gold + salary + 30);
}

} // namespace
