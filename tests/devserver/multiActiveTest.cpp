/*
 * Plays one festival from its three sides: item uses that wear down a target, rank rewards that
 * can be claimed after the settling, and packs with purchase limits. Each test enters afresh as
 * the veteran and moves the fixture's wallClock where the hours matter. Refusals are checked next
 * to successes, so that a limit is seen to hold exactly where it should.
 */
#include "support/serverFixture.hpp"

namespace {

constexpr int festival = 7;
constexpr int dragonLantern = 1303;
constexpr Amount lanternPoints = 2000;

} // namespace

class MultiActive : public ServerFixture {
protected:
    Value use(int propID) { return send("091302", {{"activityID", festival}, {"propID", propID}}); }
};

TEST_F(MultiActive, TheUseThatBringsTheTargetDownKillsItAndLaterOnesFindItGone)
{
    enterAs("veteran");
    server->control("item", {std::to_string(dragonLantern), "100"});
    const Amount health = send("091301", {{"activityID", festival}})["info"].at(1).integer();
    ASSERT_GT(health, 0);
    // Division rounded up, since the last use may meet less health than it takes away: 5000 health
    // gives (5000 + 1999) / 2000 = 3 uses.
    const auto uses = static_cast<int>((health + lanternPoints - 1) / lanternPoints);
    Value answer;
    for (int count = 1; count <= uses; ++count) {
        answer = use(dragonLantern);
        ASSERT_TRUE(isAccepted(answer)) << count;
        // Index 7 flags the killing blow, so it must be 1 on the last use and 0 on those before
        // it.
        EXPECT_EQ(answer["info"].at(7), count == uses ? 1 : 0) << count;
        EXPECT_EQ(answer["info"].at(8), "") << count;
    }
    EXPECT_EQ(answer["info"].at(1), 0);
    const Value late = use(dragonLantern);
    ASSERT_TRUE(isAccepted(late));
    EXPECT_EQ(late["info"].at(7), 0);
    EXPECT_NE(late["info"].at(8), "");
    // The late use still scores and still consumes its item. With 3 uses to kill, the points are
    // 2000 * 4 = 8000 and 100 - 3 - 1 = 96 lanterns remain.
    EXPECT_EQ(late["info"].at(6), lanternPoints * (uses + 1));
    EXPECT_EQ(holdings().props.at(dragonLantern).number, 100 - uses - 1);
}

TEST_F(MultiActive, UsesKeepToTodaysHoursAndTheRankRewardsWaitForTheSettling)
{
    enterAs("veteran");
    wallClock -= 3 * 3600; // nine in the morning, before the festival's hours
    EXPECT_FALSE(isAccepted(use(dragonLantern)));
    wallClock += 3 * 3600;
    ASSERT_TRUE(isAccepted(use(dragonLantern)));
    // The rank reward cannot be claimed while the festival still runs.
    EXPECT_FALSE(isAccepted(send("091305", {{"activityID", festival}})));

    wallClock += 3 * 86400 + 2 * 3600;
    const Value mine = send("091303", {{"activityID", festival}})["my"];
    // Index 2 of an entry is the state of its reward: 2 while it waits to be claimed, 3 once it
    // has been.
    EXPECT_EQ(mine.at(1).at(2), 2);
    EXPECT_EQ(mine.at(2).at(2), 2);
    const Value claimed = send("091305", {{"activityID", festival}});
    ASSERT_TRUE(isAccepted(claimed));
    EXPECT_FALSE(claimed["reward"].items().empty());
    EXPECT_FALSE(isAccepted(send("091305", {{"activityID", festival}})));
    EXPECT_TRUE(isAccepted(send("091306", {{"activityID", festival}})));
    EXPECT_EQ(send("091303", {{"activityID", festival}})["my"].at(1).at(2), 3);
}

TEST_F(MultiActive, PacksKeepTheirLimitAndARechargePackWaitsForTheRecharge)
{
    enterAs("veteran");
    constexpr int limited = 2, rechargePack = 4, pointer = 6;
    for (int bought = 1; bought <= 3; ++bought)
        ASSERT_TRUE(isAccepted(send("091308_New", {{"activityID", festival}, {"packageID", limited}}))) << bought;
    EXPECT_FALSE(isAccepted(send("091308_New", {{"activityID", festival}, {"packageID", limited}})));
    EXPECT_FALSE(isAccepted(send("091308_New", {{"activityID", festival}, {"packageID", rechargePack}})));
    EXPECT_FALSE(isAccepted(send("091308_New", {{"activityID", festival}, {"packageID", pointer}})));
    // Just the three accepted purchases are recorded; the refused ones leave no entry.
    EXPECT_EQ(send("091300", {{"activityID", festival}})["buy"], Value::list(Value::list(limited, 3)));
}
