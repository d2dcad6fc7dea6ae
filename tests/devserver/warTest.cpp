/*
 * Plays the alliance war through the server's numbered messages, from the preparation day to the
 * settled qualifiers. The tests enter as a veteran, whose alliance takes part, or as a newcomer,
 * who may only worship one, and move wallClock forward to reach a battle, its counting or the
 * settling. Since the order of those moves decides what is open, the refusals that come too early
 * are checked before the clock is moved. Answers are read by position, and at counts from one.
 */
#include "rules/warSchedule.hpp"
#include "support/serverFixture.hpp"

namespace {

constexpr Seconds hour = 3600;
/// The fixture opens the world at Monday noon, the war's preparation day: the qualifiers are fought on Tuesday from
/// ten to twenty, each counted five minutes after its battle and settled ten minutes after.
constexpr Seconds toFirstCounted = 22 * hour + 301;
// Monday noon plus 32 hours is Tuesday 20:00, and 601 seconds more is one second past the ten
// minutes.
constexpr Seconds toQualifiersSettled = 32 * hour + 601;

class War : public ServerFixture {
protected:
    // The answer carries the state that the tests watch: the worshipped alliance under
    // myAllianceRank, and the flag of a waiting qualifier reward in info.
    Value enter() { return send("010000_GC"); }

    /// The alliance that the first round leaves without an opponent.
    Value byeAlliance()
    {
        const Value list = send("010005_GC");
        // Asks for the qualifier record of one alliance after another and stops at the first whose
        // first-round opponent is the noOpponent mark. If there is none, the result is empty, so a
        // caller checks isList before reading its fields.
        for (const Value& alliance : list["allianceList"].items()) {
            const Value record = send("010016_GC", {{"allianceId", alliance.at(5)}, {"warType", 1}});
            if (record["info"].at(4).at(1).at(6).int32Or(0) == war::noOpponent)
                return alliance;
        }
        return {};
    }
};

TEST_F(War, WorshipIsPaidOnceBeforeTheFirstBattleAndOnlyByThoseOutsideTheWar)
{
    enterAs("veteran");
    const Value alliance = send("010005_GC")["allianceList"].at(1);
    // A worship names the alliance twice over, by its id in field 5 and its server in field 1, and
    // both must match.
    const Value worship{{"worshipAllianceID", alliance.at(5)}, {"worshipAreaType", alliance.at(1)}};
    EXPECT_FALSE(isAccepted(send("010006_GC", worship))) << "the veteran's alliance takes part";

    enterAs("newcomer", "outsider");
    server->control("set", {"gold", "1000"});
    EXPECT_FALSE(isAccepted(send("010017_GC"))) << "nothing to follow before a worship";
    const Value wrongServer{{"worshipAllianceID", alliance.at(5)}, {"worshipAreaType", alliance.at(1).int32() + 1}};
    EXPECT_FALSE(isAccepted(send("010006_GC", wrongServer)));
    ASSERT_TRUE(isAccepted(send("010006_GC", worship)));
    // The worship costs 200: 1000 before, 800 after. The refusal just above took nothing, or less
    // would be left.
    EXPECT_EQ(holdings().gold, 800);
    EXPECT_EQ(enter()["myAllianceRank"].at(1), alliance.at(5));
    EXPECT_FALSE(isAccepted(send("010006_GC", worship))) << "one worship in a war";
    EXPECT_EQ(send("010017_GC")["info"].at(1), alliance.at(2));

    enterAs("newcomer", "late");
    server->control("set", {"gold", "1000"});
    // Noon plus 22 hours is Tuesday 10:00, so this is one second into the first battle. The fresh
    // account has the gold and has not worshipped yet, which leaves the hour as the reason for the
    // refusal.
    wallClock += 22 * hour + 1;
    EXPECT_FALSE(isAccepted(send("010006_GC", worship))) << "the first battle has begun";
    EXPECT_EQ(holdings().gold, 1000);
}

TEST_F(War, AWorshippersPointsComeOnceForEachWinAndBuyAtPricesThatRise)
{
    enterAs("newcomer");
    server->control("set", {"gold", "1000"});
    const Value bye = byeAlliance();
    ASSERT_TRUE(bye.isList()) << "an odd number of alliances leaves one without an opponent";
    ASSERT_TRUE(isAccepted(send("010006_GC", {{"worshipAllianceID", bye.at(5)}, {"worshipAreaType", bye.at(1)}})));
    // In a round's row, field 2 is the match to claim for, 3 turns to 1 once claimed, 6 is the
    // result, where 0 means not counted and 1 a win, and 8 the points that the claim pays.
    const Value early = send("010017_GC")["info"].at(7).at(1);
    EXPECT_EQ(early.at(6).int32(), 0) << "not yet counted";
    EXPECT_FALSE(isAccepted(send("010007_GC", {{"matchID", early.at(2)}})));

    wallClock += toFirstCounted;
    // The row is asked for again, as the earlier answer keeps the state it was sent with.
    const Value round = send("010017_GC")["info"].at(7).at(1);
    ASSERT_EQ(round.at(6).int32(), 1) << "a bye is a win";
    const Value claimed = send("010007_GC", {{"matchID", round.at(2)}});
    ASSERT_TRUE(isAccepted(claimed)) << claimed["msg"].textOr();
    EXPECT_EQ(claimed["info"].at(1), round.at(8));
    EXPECT_FALSE(isAccepted(send("010007_GC", {{"matchID", round.at(2)}}))) << "once";
    EXPECT_EQ(send("010017_GC")["info"].at(7).at(1).at(3).int32(), 1);

    server->control("warPoints", {"300"});
    // The balance is exactly 300 although a win has just been claimed, so the control sets the
    // points and does not add to them.
    EXPECT_EQ(send("200203")["info"].at(1).integer(), 300);
    const auto exchange = [&] { return send("200204", {{"exchangeID", 1}}); };
    // The first exchange costs 100, so 300 falls to 200; the second costs 105 and leaves 95, which
    // is short of the 111 asked for the third.
    EXPECT_EQ(exchange()["info"].at(1).integer(), 200);
    EXPECT_EQ(exchange()["info"].at(1).integer(), 95) << "the second costs 105";
    EXPECT_FALSE(isAccepted(exchange())) << "the third costs 111";
    // One pair of exchange and times used: number 1, twice. The refused third try is not counted.
    EXPECT_EQ(send("200203")["exchange"], Value::list(Value::list(1, 2)));
}

TEST_F(War, TheQualifierRewardIsClaimedOnceAfterItsSettlingAndOnlyWithThePass)
{
    enterAs("veteran");
    const auto claim = [&] { return send("010008_GC", {{"warType", 1}}); };
    EXPECT_FALSE(isAccepted(claim())) << "the qualifiers are still to come";
    wallClock += toQualifiersSettled;
    EXPECT_EQ(enter()["info"].at(2).at(1).int32(), 1) << "the reward waits";

    // The control sets the number held, so 0 takes the veteran's pass away and 1 below gives it
    // back. The waiting flag follows the pass, and losing it for a while does not forfeit the
    // reward.
    server->control("item", {"762", "0"});
    EXPECT_EQ(enter()["info"].at(2).at(1).int32(), 0) << "not for a player without the pass";
    EXPECT_FALSE(isAccepted(claim()));
    server->control("item", {"762", "1"});
    const Value claimed = claim();
    ASSERT_TRUE(isAccepted(claimed)) << claimed["msg"].textOr();
    EXPECT_FALSE(claimed["reward"].items().empty());
    EXPECT_FALSE(isAccepted(claim()));
    EXPECT_EQ(enter()["info"].at(2).at(1).int32(), 0);
    EXPECT_FALSE(isAccepted(send("010008_GC", {{"warType", 2}}))) << "the final is not yet fought";
}

} // namespace

namespace {

/// The member rows of the player's own side in a played-back line-up.
Value ownRowIn(const Value& team, int userID)
{
    // A line-up is a list of sides, each with its members in field 5, and a member's row starts
    // with the user's id. An empty value comes back when the player is on neither side.
    for (const Value& side : team.items())
        for (const Value& member : side.at(5).items())
            if (member.at(1).int32Or(0) == userID)
                return member;
    return {};
}

// The outfits that the client names for a dispatched servant and an ambush servant dress them in the replay, as long
// as the servants hold them.
TEST_F(War, TheReplayDressesTheDispatchedServantsInTheOutfitsSent)
{
    enterAs("veteran");
    // Festive robes for servants 1 and 3.
    server->control("grant", {"8", "11", "0", "1", "8", "21", "0", "1", "2", "271", "0", "1"});
    for (const int skinIndex : {11, 21})
        ASSERT_TRUE(isAccepted(send("050203", {{"skinIndex", skinIndex}})));
    // The dispatch names outfit 1 and the ambush below outfit 2, so a replay that mixed the two up
    // would not pass.
    const Value dispatch{{"round", 1},         {"servantID", 1}, {"servantSkinID", 1}, {"servantLV", 1},
                         {"forceAptitude", 0}, {"force", 0},     {"nickName", "x"}};
    ASSERT_TRUE(isAccepted(send("010014_GC", dispatch)));
    const Value ambush{{"round", 1},     {"planId", 1},        {"servantID", 3}, {"servantSkinID", 2},
                       {"servantLV", 1}, {"forceAptitude", 0}, {"force", 0}};
    const Value plan = send("010015_GC", ambush);
    ASSERT_TRUE(isAccepted(plan)) << plan.dump();
    EXPECT_EQ(plan["plan"].at(5).int32Or(-1), 2);

    // The replay is fetched only after the first battle has been fought and counted.
    wallClock += toFirstCounted;
    const Value round = send("010011_GC")["match"].at(3).at(1);
    const Value mine = ownRowIn(send("010012_GC", {{"matchID", round.at(2)}})["send"], userID);
    ASSERT_TRUE(mine.isPresent());
    // Field 4 is the dispatched servant and 7 his outfit; field 6 is the ambush servant's own row,
    // with his outfit in 5. The fallback of -1 keeps a missing field from passing for a real
    // number.
    EXPECT_EQ(mine.at(4).int32Or(-1), 1);
    EXPECT_EQ(mine.at(7).int32Or(-1), 1) << "the dispatched servant's outfit";
    EXPECT_EQ(mine.at(6).at(5).int32Or(-1), 2) << "the ambush servant's outfit";
}

// A round's ambush servant cannot also be dispatched to it, and once a bag is used the servant is not recalled.
TEST_F(War, TheAmbushServantIsNotDispatchedAndAUsedBagKeepsTheServant)
{
    enterAs("veteran");
    // An award is given as four numbers, the first its kind, the second its id and the last its
    // count: here one of item 271.
    server->control("grant", {"2", "271", "0", "1"});
    const auto dispatch = [](int servantID) {
        return Value{{"round", 1},     {"servantID", servantID}, {"servantSkinID", 0},
                     {"servantLV", 1}, {"forceAptitude", 0},     {"force", 0},
                     {"nickName", "x"}};
    };
    ASSERT_TRUE(isAccepted(send("010014_GC", dispatch(1))));
    // An ambush takes the same fields as a dispatch and a planId besides, so servant 3 now waits
    // in ambush for the round to which servant 1 is dispatched.
    Value ambush = dispatch(3);
    ambush.set("planId", 1);
    ASSERT_TRUE(isAccepted(send("010015_GC", ambush)));

    EXPECT_FALSE(isAccepted(send("010014_GC", dispatch(3))));
    // Servant 0 stands for nobody, which would recall the one sent. After both refusals the list
    // must still show servant 1.
    EXPECT_FALSE(isAccepted(send("010014_GC", dispatch(0))));
    const Value dispatched = send("010013_GC", {{"round", 1}});
    for (const Value& row : dispatched["send"].items())
        if (row.at(1).int32Or(0) == userID)
            EXPECT_EQ(row.at(4).int32Or(0), 1);
}

// The dispatch itself is accepted; what changes is the outfit, which the replay shows as 0 instead
// of the 2 that was sent, since nothing granted it here.
TEST_F(War, AnOutfitThatTheServantDoesNotHoldIsNotWornInTheWar)
{
    enterAs("veteran");
    const Value dispatch{{"round", 1},         {"servantID", 1}, {"servantSkinID", 2}, {"servantLV", 1},
                         {"forceAptitude", 0}, {"force", 0},     {"nickName", "x"}};
    ASSERT_TRUE(isAccepted(send("010014_GC", dispatch)));
    wallClock += toFirstCounted;
    const Value round = send("010011_GC")["match"].at(3).at(1);
    EXPECT_EQ(ownRowIn(send("010012_GC", {{"matchID", round.at(2)}})["send"], userID).at(7).int32Or(-1), 0);
}

} // namespace
