/*
 * Checks the rules of alliance membership, the alliance boss and the headship by sending commands
 * and moving the clock. The tests enter as the veteran, who begins as the head, and start from the
 * fixture's Monday noon. What happened is read back from fresh answers, from the holdings and from
 * the alliance's records, which are looked up by type number.
 */
#include "support/serverFixture.hpp"

namespace {

constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;

class Alliance : public ServerFixture {
protected:
    Value own(std::string_view field) { return send("180000")[field]; }
    // 1 is the head and 2 the position he has after giving the headship up; 0 stands for a missing
    // value.
    int position() { return own("info").at(3).int32Or(0); }
    bool hasRecord(int type)
    {
        const Value records = send("180105")["noticeAll"];
        return std::ranges::any_of(records.items(), [type](const Value& row) { return row.at(1).int32Or(-1) == type; });
    }
};

TEST_F(Alliance, AHeadWhoHandsOverMayLeaveWithHalfHisContributionAndWaitsBeforeHeJoinsAgain)
{
    enterAs("veteran");
    const auto deputy = send("180206")["admins"].at(1);
    ASSERT_EQ(deputy.at(11).integer(), 1);
    const Value handed = send("180207", {{"goalUserID", deputy.at(1)}});
    EXPECT_EQ(handed["assignState"].at(1).integer(), 1);
    EXPECT_EQ(handed["info"].at(3).integer(), 2);
    EXPECT_TRUE(hasRecord(14));

    const Amount before = holdings().alliance.contribution;
    EXPECT_TRUE(isAccepted(send("180303")));
    // The halving rounds in the member's favour: of 101 he loses 50 and keeps 51.
    EXPECT_EQ(holdings().alliance.contribution, before - before / 2);
    EXPECT_EQ(holdings().alliance.allianceID, 0);

    const Value closed = {{"allianceID", 103}};
    EXPECT_FALSE(isAccepted(send("180103", closed)));
    wallClock += 4 * hour;
    // A waiting application carries neither the player's standing nor the alliance's record.
    const Value waiting = send("180103", closed);
    ASSERT_TRUE(isAccepted(waiting));
    EXPECT_TRUE(waiting["info"].items().empty());
    EXPECT_TRUE(waiting["aBase"].isAbsent());
}

TEST_F(Alliance, ABossWakesOnlyInItsHoursTakesTheServantsFightValueAndEscapesAtHalfPastEleven)
{
    enterAs("veteran");
    wallClock += 12 * hour; // Midnight, in the boss's rest.
    EXPECT_FALSE(isAccepted(send("180501", {{"bossLV", 1}, {"openType", 1}})));
    // Midnight plus nine hours is 09:00 on Tuesday, when the boss may be woken.
    wallClock += 9 * hour;
    ASSERT_TRUE(isAccepted(send("180501", {{"bossLV", 1}, {"openType", 1}})));
    EXPECT_FALSE(isAccepted(send("180501", {{"bossLV", 1}, {"openType", 1}})));

    // The damage is the servant's own fight value, whatever the client says it is.
    const Value fought = send("180505", {{"bossLV", 1}, {"servantID", 6}, {"fightPower", 1}});
    ASSERT_TRUE(isAccepted(fought));
    const Amount damage = fought["my"].at(2).integer();
    // The client claimed a fightPower of 1, so a greater damage shows that its number was not
    // used.
    EXPECT_GT(damage, 1);
    EXPECT_EQ(fought["boss"].at(3).integer(), fought["boss"].at(4).integer() - damage);
    // The servant has had his sortie for the day, and a second one is refused even though the boss
    // is still there.
    EXPECT_FALSE(isAccepted(send("180505", {{"bossLV", 1}, {"servantID", 6}})));

    wallClock += 14 * hour + 30 * 60; // 23:30
    EXPECT_EQ(send("180500")["boss"].at(1).at(2).integer(), 3);
    EXPECT_TRUE(hasRecord(9));
    // A new day wakes nothing, and gives every servant his sortie back.
    wallClock += hour;
    EXPECT_EQ(send("180500")["boss"].at(1).at(2).integer(), 0);
    EXPECT_TRUE(send("180500")["servant"].items().empty());
}

TEST_F(Alliance, AHeadAwayForFifteenDaysLosesTheHeadshipToTheBestOfThoseWhoAreSeen)
{
    enterAs("veteran");
    EXPECT_EQ(position(), 1);
    wallClock += 14 * day;
    EXPECT_EQ(position(), 1);
    // Sixteen days exceed the limit of fifteen even if the request just sent counts as the head
    // being seen.
    wallClock += 16 * day;
    EXPECT_EQ(position(), 2);
    EXPECT_TRUE(hasRecord(15));
}

} // namespace
