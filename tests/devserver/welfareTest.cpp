/*
 * Checks the free gifts: the daily sign-in, the gifts of the VIP levels and the one for a first
 * recharge. Each test asks before the condition holds or after the gift is taken, expects a
 * refusal, and looks at the holdings for the wife or servant that came with it.
 */
#include "support/serverFixture.hpp"

class Welfare : public ServerFixture {};

TEST_F(Welfare, TheSignInPaysOnceADayAndStartsTheRewardsAgainOnTheEighth)
{
    enterAs("newcomer");
    const Value first = send("090201");
    ASSERT_TRUE(isAccepted(first));
    EXPECT_EQ(first["info"].at(1), 1);
    EXPECT_FALSE(isAccepted(send("090201")));

    Value eighth;
    for (int day = 2; day <= 8; ++day) {
        server->control("nextDay", {});
        eighth = send("090201");
        ASSERT_TRUE(isAccepted(eighth)) << day;
    }
    EXPECT_EQ(eighth["info"].at(1), 8);
    // Field 1 counts the days signed in and field 2 is the reward, so day eight pays what day one
    // did while the count runs on.
    EXPECT_EQ(eighth["info"].at(2), first["info"].at(2));
    EXPECT_EQ(send("090000")["info"].at(2), Value::list(8, 1));
}

TEST_F(Welfare, AVipGiftWithAWifeWaitsForTheSecondOfficeAndComesOnce)
{
    enterAs("newcomer");
    server->control("set", {"vipLV", "2"});
    server->control("set", {"officeLV", "1"});
    EXPECT_FALSE(isAccepted(send("091100", {{"vipLV", 2}})));
    EXPECT_FALSE(holdings().wives.contains(16));

    server->control("set", {"officeLV", "2"});
    EXPECT_TRUE(isAccepted(send("091100", {{"vipLV", 2}})));
    EXPECT_TRUE(holdings().wives.contains(16));
    EXPECT_FALSE(isAccepted(send("091100", {{"vipLV", 2}})));
    // Level 3 is refused because the player is only at 2, not because the gift of level 2 was
    // taken.
    EXPECT_FALSE(isAccepted(send("091100", {{"vipLV", 3}})));
}

TEST_F(Welfare, TheFirstRechargeGiftNeedsARechargeAndBringsItsServant)
{
    enterAs("newcomer");
    EXPECT_FALSE(isAccepted(send("090300")));
    server->control("set", {"RMB", "60"});
    EXPECT_TRUE(isAccepted(send("090300")));
    EXPECT_TRUE(holdings().servants.contains(24));
    EXPECT_FALSE(isAccepted(send("090300")));
}

TEST_F(Welfare, AVipGiftAskedForWithoutItsLevelIsRefusedAndNamed)
{
    enterAs("newcomer");
    server->control("set", {"vipLV", "3"});
    // The field is misspelt on purpose, as names are told apart by case. The server must not take
    // a default level, but refuse, note the request and give nothing.
    EXPECT_FALSE(isAccepted(send("091100", {{"vipLv", 3}})));
    EXPECT_EQ(server->faultyRequests(), std::vector<std::string>{"the request of 091100 lacks its field vipLV"});
    EXPECT_FALSE(holdings().servants.contains(22));
}
