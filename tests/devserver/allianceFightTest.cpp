/*
 * Plays an alliance battle through served commands, from dispatching a servant to the settled
 * points and claimed awards, and holds the server's outcome against the one that the battle rules
 * compute from the same line-ups. The tests enter as the veteran and push the shared wallClock
 * through three stages: before the pairing, 13 hours on when the opponent is known, and toResult
 * when the outcome is open. The clock only accumulates, so a second jump subtracts what was
 * already added. Control commands arrange what play alone would not, such as a missing opponent.
 * Lists in the answers are read by position, counted from 1.
 */
#include "rules/allianceBattleTables.hpp"
#include "rules/tables/servedTables.hpp"
#include "support/serverFixture.hpp"

namespace {

constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;
/// The fixture's clock stands at Monday noon; Tuesday's battle is at noon, its result opens five minutes later.
constexpr Seconds toResult = day + 6 * 60;

class AllianceFight : public ServerFixture {
protected:
    Value enter() { return send("040000_GC"); }
    // Needs a role that holds at least one servant, as the begin() of an empty container may not
    // be dereferenced.
    int firstServant() { return holdings().servants.begin()->first; }
    /// The award state: [from, claimer, own award, awards, won].
    Value status() { return send("181201")["status"]; }

    // Loaded anew for each test, and dereferenced where the replay needs the battle tables.
    const Tables tables = loadServedTables();
};

TEST_F(AllianceFight, TheSettledWinnerAndPointsAreThoseThatTheReplayComputes)
{
    enterAs("veteran");
    const Value entry = enter();
    ASSERT_TRUE(isAccepted(entry));
    EXPECT_TRUE(entry["enemy"].isAbsent()) << "no pairs before the preparation ends";
    ASSERT_TRUE(isAccepted(send("040001_GC", {{"servantID", firstServant()}})));
    const Value joined = send("181203")["send"];
    EXPECT_GE(joined.size(), 5) << "the simulated members dispatch too";

    // Monday noon plus 13 hours is 01:00 on Tuesday: the pairs are made, and the battle is still
    // eleven hours off.
    wallClock += 13 * hour;
    const Value paired = enter();
    ASSERT_GT(paired["enemy"].at(2).integer(), 0);
    EXPECT_NE(paired["enemy"].at(1).int32(), areaType) << "the opponent is of another server";
    // A servantID of 0 asks for the dispatched servant back instead of sending one.
    EXPECT_FALSE(isAccepted(send("040001_GC", {{"servantID", 0}}))) << "no recall on the war day";
    // The same position turns to 1 once the result is open, so the two reads of this command show
    // that nothing is told early.
    EXPECT_EQ(send("040003_GC")["info"].at(2).int32(), 0);

    // With the 13 hours already added this comes to toResult: Tuesday 12:06, a minute after the
    // result opens.
    wallClock += toResult - 13 * hour;
    const Value fight = send("040003_GC");
    ASSERT_EQ(fight["info"].at(2).int32(), 1);
    const allianceBattle::LineUp team = allianceBattle::lineUpFrom(fight["team"]);
    ASSERT_EQ(team[0].name, "Нефритовый дракон");
    // An opponent without members would be beaten without a fight, and the replay would then prove
    // nothing.
    ASSERT_FALSE(team[1].members.empty());
    // The replay gets the very line-ups that the server sent, so a settlement reached from other
    // members or other tables can show up as a different winner.
    const bool isLeftWin = allianceBattle::calculateFightStream(
                               team, allianceBattle::battleTablesOf(*tables, allianceBattle::Variant::battle))
                               .isLeftWin;
    EXPECT_EQ(status().at(5).int32() == 1, isLeftWin);

    const Value ranking = send("040006_GC", {{"allianceID", holdings().alliance.allianceID}});
    // The standing starts from 60. A win over an alliance of level 7 makes it 67, while a loss
    // makes it 54 whatever the opponent's level.
    EXPECT_EQ(ranking["myRank"].at(2).integer(), isLeftWin ? 60 + team[1].lv : 54)
        << "a win brings the opponent's level, a loss costs the own";

    // The servant has fought this month; the next battle refuses him.
    wallClock += day;
    EXPECT_FALSE(isAccepted(send("040001_GC", {{"servantID", firstServant()}})));
}

// The servant who waits in the member's ambush cannot also be dispatched, and once a bag is used nothing is recalled.
TEST_F(AllianceFight, TheAmbushServantIsNotDispatchedAndAUsedBagKeepsTheServant)
{
    enterAs("veteran");
    enter();
    // Two different servants, so that the refusal of the second cannot come from his being
    // dispatched already.
    const int first = 1, second = 3;
    ASSERT_TRUE(isAccepted(send("040001_GC", {{"servantID", first}})));
    // The arguments are the kind, the ID, a "0" and the amount, so this grants one of ID 271
    // before the plan is sent.
    server->control("grant", {"2", "271", "0", "1"});
    const Value plan = send("040002_GC", {{"planID", 1}, {"servantID", second}});
    ASSERT_TRUE(isAccepted(plan)) << plan.dump();

    const Value refused = send("040001_GC", {{"servantID", second}});
    EXPECT_FALSE(isAccepted(refused));
    // The text is compared too, since a refusal alone could have another cause than the ambush.
    EXPECT_EQ(refused["msg"].textOr(), "Этот советник уже в засаде");
    // It is still Monday here, so unlike in the first test the war day cannot be what forbids the
    // recall.
    EXPECT_FALSE(isAccepted(send("040001_GC", {{"servantID", 0}})));
    const Value dispatched = send("181203");
    // The simulated members have rows here as well; the player's own must still name the first
    // servant after the refused attempts.
    for (const Value& row : dispatched["send"].items())
        if (row.at(1).int32Or(0) == userID)
            EXPECT_EQ(row.at(4).int32Or(0), first);
}

TEST_F(AllianceFight, TheAllianceAwardIsTheHeadsOrADeputysAndEachMemberClaimsHisOwnOnce)
{
    enterAs("veteran");
    enter();
    send("040001_GC", {{"servantID", firstServant()}});
    EXPECT_FALSE(isAccepted(send("181202", {{"receiveType", 2}}))) << "nothing before the battle";
    wallClock += toResult + 60;
    // A receiveType of 1 claims the alliance's award and 2 the member's own. They are settled
    // apart: taking the first leaves the second open, and either is refused when asked for again.
    const Value claimed = send("181202", {{"receiveType", 1}});
    ASSERT_TRUE(isAccepted(claimed)) << claimed["msg"].textOr();
    EXPECT_FALSE(claimed["reward"].items().empty());
    EXPECT_FALSE(isAccepted(send("181202", {{"receiveType", 1}})));
    ASSERT_TRUE(isAccepted(send("181202", {{"receiveType", 2}})));
    EXPECT_EQ(status().at(3).int32(), 1);
    EXPECT_FALSE(isAccepted(send("181202", {{"receiveType", 2}})));
}

TEST_F(AllianceFight, AnEliteMemberMayNotClaimTheAlliancesAwardWhateverHisClientSends)
{
    enterAs("veteran");
    enter();
    send("040001_GC", {{"servantID", firstServant()}});
    // The veteran is the head and could claim by right, so he first hands the headship to the
    // first of the listed admins and is then appointed to position 3.
    send("180207", {{"goalUserID", send("180206")["admins"].at(1).at(1)}});
    server->control("allianceHead", {"appoint", "3"});
    wallClock += toResult + 60;
    EXPECT_FALSE(isAccepted(send("181202", {{"receiveType", 1}})));
    // The lower position costs him only the alliance's award; his own is still paid.
    EXPECT_TRUE(isAccepted(send("181202", {{"receiveType", 2}})));
}

TEST_F(AllianceFight, WithoutAnOpponentTheAllianceWinsWithoutAFight)
{
    enterAs("veteran");
    // Set before the clock reaches the pairing, so that the pairing finds nobody.
    server->control("allianceFightOpponent", {"none"});
    wallClock += 13 * hour;
    EXPECT_EQ(enter()["enemy"].at(2).integer(), allianceBattle::noOpponent);
    wallClock += toResult - 13 * hour;
    const allianceBattle::LineUp team = allianceBattle::lineUpFrom(send("040003_GC")["team"]);
    EXPECT_EQ(team[1].allianceID, allianceBattle::noOpponent);
    EXPECT_EQ(status().at(5).int32(), 1);
}

TEST_F(AllianceFight, AnOpponentWhoSentTooFewLosesWithoutAFightAndLeavesNoRecord)
{
    enterAs("veteran");
    server->control("allianceFightOpponent", {"few"});
    wallClock += 13 * hour;
    const Value enemy = enter()["enemy"];
    // There must be a real opponent here, or the win below would come from the missing pair and
    // not from the few who were sent.
    ASSERT_GT(enemy.at(2).integer(), 0);
    EXPECT_LT(enemy.at(7).int32(), enter()["info"].at(8).int32()) << "fewer sent than the battle needs";
    wallClock += toResult - 13 * hour;
    EXPECT_EQ(status().at(5).int32(), 1);
    const Value records = send("040004_GC");
    // No row may name this opponent. An empty list passes as well, since the absence of a record
    // is what is wanted.
    for (const Value& notice : records["notice"].items())
        EXPECT_NE(notice.at(2).at(2).integer(), enemy.at(2).integer());
}

} // namespace
