/*
 * Plays the hunt through the server's own messages, as one client would, and checks the answers
 * together with what the player then holds. A test enters an account, asks for the hub and
 * searches; the index in the third place of a search's npc row then ties the find to the join
 * (091608), to the huntRival control and to the blow (091609). The control takes off health
 * between messages, so that one blow decides a kill. Rankings, rewards and simulated members wait
 * for time to pass, so those tests move wallClock. The last test plays the _RC messages, with a
 * hub, search and claims of their own.
 */
#include "support/serverFixture.hpp"

namespace {

// Compared with the second place of an npc row: 7 is still an enemy to searchEnemy, while 8 and
// above is a chest to be left.
constexpr int chestFrom = 8;

class EnemyHunt : public ServerFixture {
protected:
    // An intoType of 1 looks at the hub and keeps the current find; 2 is the retreat that gives
    // the find up.
    Value hub(int intoType = 1) { return send("091604", {{"intoType", intoType}}); }
    Value search() { return send("091605"); }
    /// Searches until it meets an enemy, leaving the chests it meets; gives the search's `npc`.
    Value searchEnemy()
    {
        // The loop has no count of its own. It ends with an enemy or with the first refused
        // search, so spent chances stop it too, and the npc of that refusal is what comes back.
        for (;;) {
            const Value found = search();
            // Acceptance is tested first, so the kind is read only from a search that met
            // something.
            if (!isAccepted(found) || found["npc"].at(2).int32() < chestFrom)
                return found["npc"];
            hub(2);
        }
    }
};

TEST_F(EnemyHunt, SearchesSpendTheChancesAndMoreAreBoughtAtAGrowingPrice)
{
    enterAs("veteran");
    const int chances = hub()["info"].at(1).int32();
    // With no chances the loop below would not run once and its checks would pass unseen.
    ASSERT_GT(chances, 0);
    // More chances are refused while some are left; the same message is accepted below, once they
    // are spent.
    EXPECT_FALSE(isAccepted(send("091606")));
    // Each answer tells the count after its own search: with 3 chances the searches must tell 2, 1
    // and 0.
    for (int left = chances - 1; left >= 0; --left) {
        const Value found = search();
        ASSERT_TRUE(isAccepted(found));
        EXPECT_NE(found["npc"].at(1).int32(), 0);
        EXPECT_EQ(found["info"].at(1).int32(), left);
        // What the search met is the one that the hub resumes.
        const Value info = hub()["info"];
        // The hub gives the two values in the opposite order to the search: index in 6 and kind in
        // 7, against kind in 2 and index in 3.
        EXPECT_EQ(info.at(6), found["npc"].at(3));
        EXPECT_EQ(info.at(7), found["npc"].at(2));
    }
    EXPECT_FALSE(isAccepted(search()));

    for (const Amount price : {10, 20}) {
        const Amount gold = holdings().gold;
        const Value bought = send("091606");
        ASSERT_TRUE(isAccepted(bought));
        EXPECT_EQ(gold - holdings().gold, price);
        EXPECT_EQ(bought["info"].at(9).integer(), holdings().gold);
        // This search spends the bought chance; otherwise the second purchase would be refused
        // because a chance is left.
        ASSERT_TRUE(isAccepted(search()));
    }
}

TEST_F(EnemyHunt, TheEnemysHealthIsSharedAndItsKillPaysOnce)
{
    enterAs("veteran");
    hub();
    const Value found = searchEnemy();
    const int index = found.at(3).int32();
    ASSERT_GT(index, 0);
    const Value joined = send("091608", {{"npcIndex", index}});
    ASSERT_TRUE(isAccepted(joined));
    const Amount full = joined["npc"].at(4).integer();
    // The third place is the health left and the fourth the full health, equal until somebody
    // strikes.
    EXPECT_EQ(joined["npc"].at(3).integer(), full);

    server->control("huntRival", {std::to_string(index), "1000"});
    // Joining again is used here to read the health. The rival's 1000 shows in the player's
    // answer, so both strike the same health.
    EXPECT_EQ(send("091608", {{"npcIndex", index}})["npc"].at(3).integer(), full - 1000);

    // A rival leaves it one blow from death; the player's blow kills it, and the kill pays him once.
    server->control("huntRival", {std::to_string(index), std::to_string(full - 1001)});
    // The two strikes add up to full - 1: with a full health of 5000, 1000 and 3999 leave exactly
    // 1, which a fightPower of 1 is enough to take.
    const Value blow = send("091609", {{"servantID", 1}, {"fightPower", 1}});
    ASSERT_TRUE(isAccepted(blow));
    // At most zero, so that a blow going past the last point passes as well.
    EXPECT_LE(blow["npc"].at(3).integer(), 0);
    EXPECT_EQ(blow["info"].at(4).int32(), 1);
    EXPECT_EQ(blow["info"].at(7).integer(), 1);
    EXPECT_EQ(blow["servant"].at(1), *Value::parse("[1, 1, 1]"));

    // The dead enemy takes no more blows and pays nothing more.
    const Value again = send("091609", {{"servantID", 2}});
    // Servant 2 struck this time, so the zeros cannot come from servant 1 having struck before.
    EXPECT_EQ(again["info"].at(4).int32(), 0);
    EXPECT_EQ(again["info"].at(7).integer(), 0);
    EXPECT_EQ(hub()["tNotice"].items().back().at(3), found.at(2));
}

TEST_F(EnemyHunt, OnlyAnEnemyThePlayerMetCanBeJoined)
{
    enterAs("veteran");
    hub();
    // No search was made in this test, so neither a low index nor a high one belongs to an enemy
    // he met.
    EXPECT_FALSE(isAccepted(send("091608", {{"npcIndex", 1}})));
    EXPECT_FALSE(isAccepted(send("091608", {{"npcIndex", 999}})));
}

} // namespace

namespace {

TEST_F(EnemyHunt, ExchangePricesRoundUpAndEveryPurchaseCounts)
{
    enterAs("veteran");
    hub();
    // Points come from kills: a rival leaves each met enemy one blow from death, and a servant kills it.
    Amount points = 0;
    // The bound is the sum of the three prices below, 100 + 105 + 111 = 316. A new servant makes
    // each kill, so no round depends on one striking twice.
    for (int servantID = 1; points < 316; ++servantID) {
        const int index = searchEnemy().at(3).int32();
        ASSERT_GT(index, 0);
        const Amount full = send("091608", {{"npcIndex", index}})["npc"].at(4).integer();
        // Index 0 is sent instead of the enemy's own, and the strike must still land on the one
        // just joined, or the next blow would not kill.
        server->control("huntRival", {"0", std::to_string(full - 1)});
        ASSERT_EQ(send("091609", {{"servantID", servantID}})["info"].at(4).int32(), 1);
        points = send("091601")["info"].at(1).integer();
    }
    // Each price is the base raised by 5% per exchange made, rounded up: the third is 111, not 110.
    for (const Amount price : {100, 105, 111}) {
        // The raise compounds: 100 * 1.05 is 105, and 105 * 1.05 is 110.25, rounded up to 111.
        // Adding 5% of the base each time would give 110.
        const Value exchanged = send("091602", {{"exchangeID", 1}});
        ASSERT_TRUE(isAccepted(exchanged));
        points -= price;
        EXPECT_EQ(exchanged["info"].at(1).integer(), points);
    }
    ASSERT_TRUE(isAccepted(send("091603", {{"buyID", 1}})));
    ASSERT_TRUE(isAccepted(send("091603", {{"buyID", 2}})));
    const Value shop = send("091601");
    EXPECT_EQ(shop["info"].at(3).int32(), 1);
    // Each pair is an ID and its count: goods 1 and 2 bought once each, and exchange 1 made three
    // times.
    EXPECT_EQ(shop["buy"], *Value::parse("[[1, 1], [2, 1]]"));
    EXPECT_EQ(shop["exchange"], *Value::parse("[[1, 3]]"));
}

} // namespace

namespace {

constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;

TEST_F(EnemyHunt, TheRankingsCountTheKillsAndEachRewardIsClaimedOnceAfterTheSettling)
{
    enterAs("veteran");
    hub();
    const int index = searchEnemy().at(3).int32();
    const Amount full = send("091608", {{"npcIndex", index}})["npc"].at(4).integer();
    server->control("huntRival", {"0", std::to_string(full - 1)});
    ASSERT_EQ(send("091609", {{"servantID", 1}})["info"].at(4).int32(), 1);

    // The rival who dealt nearly all of it stands above him.
    const Value personal = send("091611", {{"rankType", 1}});
    ASSERT_EQ(personal["rank"].size(), 2);
    EXPECT_EQ(personal["my"].at(1).int32Or(0), 2);
    // His own line must repeat the score of the second row, where it stands one place further on.
    EXPECT_EQ(personal["my"].at(2), personal["rank"].at(2).at(3));
    const Value alliance = send("091611", {{"rankType", 2}});
    EXPECT_GT(alliance["my"].at(1).int32Or(0), 0);
    EXPECT_NE(alliance["my"].at(3).textOr(), "");
    EXPECT_EQ(send("091604", {{"intoType", 1}})["my"].at(1).int32Or(0), 2) << "the hub's own line ranks too";

    // Due, but not before the results are settled; the mansion's red dot shows exactly while a reward waits.
    const auto mansionDot = [this] { return send("030100")["info"].at(23).int32Or(0); };
    // The state is already 2 while the claim is still refused, and turns to 3 once the reward is
    // taken.
    EXPECT_EQ(send("091610")["info"].at(1).at(3).int32(), 2);
    EXPECT_FALSE(isAccepted(send("091612")));
    Value claimed;
    for (int days = 0; days < 6 && !isAccepted(claimed); ++days) {
        wallClock += day;
        // The dot is read before the claim, because a successful claim changes what it shows.
        const int dot = mansionDot();
        claimed = send("091612");
        EXPECT_EQ(dot, isAccepted(claimed) ? 1 : 0) << "day " << days + 1;
    }
    ASSERT_TRUE(isAccepted(claimed)) << claimed["msg"].textOr();
    EXPECT_FALSE(claimed["reward"].items().empty());
    EXPECT_FALSE(isAccepted(send("091612"))) << "once";
    EXPECT_EQ(mansionDot(), 1) << "the alliance's reward still waits";
    ASSERT_TRUE(isAccepted(send("091613")));
    const Value states = send("091610")["info"];
    EXPECT_EQ(states.at(1).at(3).int32(), 3);
    EXPECT_EQ(states.at(2).at(3).int32(), 3);
    EXPECT_EQ(mansionDot(), 0);
}

TEST_F(EnemyHunt, WhatAHunterLeavesIsSharedWithHisAllianceAndASimulatedMemberTakesItUp)
{
    enterAs("veteran");
    hub();
    // Either kind of find will do here, so a plain search is enough and no chest has to be passed
    // over.
    const int index = search()["npc"].at(3).int32();
    ASSERT_GT(index, 0);
    // The retreat leaves it to the alliance.
    EXPECT_EQ(hub(2)["info"].at(4).int32(), 1);
    const Value standing = send("091615", {{"scanType", 1}});
    ASSERT_EQ(standing["info"].size(), 1);
    EXPECT_EQ(standing["info"].at(1).at(1).int32(), index);
    EXPECT_EQ(standing["info"].at(1).at(6).textOr(), "Сыма Цянь");
    EXPECT_GT(standing["other"].at(1).int32(), 0);
    EXPECT_TRUE(send("091615", {{"scanType", 2}})["info"].items().empty());

    // Half an hour on, then every half hour, a simulated member strikes it or opens it first.
    wallClock += 3 * 1800;
    // The find has to move from the first list to the second: scanType 1 gives what still stands,
    // 2 what has been beaten or opened.
    const Value beaten = send("091615", {{"scanType", 2}});
    ASSERT_EQ(beaten["info"].size(), 1);
    EXPECT_NE(beaten["info"].at(1).at(7).textOr(), "");
    EXPECT_FALSE(beaten["info"].at(1).at(8).items().empty());
    EXPECT_TRUE(send("091615", {{"scanType", 1}})["info"].items().empty());
}

TEST_F(EnemyHunt, AcrossServersAPassHolderHuntsTheGroupsDayAndAnObserverOnlyClaims)
{
    enterAs("veteran");
    const Value entry = send("200200");
    // The iterator points into the list held by entry, so entry has to outlive row.
    const auto row = std::ranges::find_if(entry["rankInfo"].items(),
                                          [](const Value& listed) { return listed.at(1).int32Or(0) == 401; });
    ASSERT_NE(row, entry["rankInfo"].items().end());
    EXPECT_EQ((*row).at(2), *Value::parse("[0, 0]"));
    ASSERT_TRUE(isAccepted(send("070100_RC")));
    const Value found = send("070105_RC");
    ASSERT_TRUE(isAccepted(found));
    const Value hubAnswer = send("070104_RC", {{"intoType", 2}});
    EXPECT_FALSE(hubAnswer["myrank"].isAbsent());
    EXPECT_TRUE(hubAnswer["welfare"].isAbsent());
    EXPECT_EQ(hubAnswer["npc"].at(1).size(), 7) << "the boss's row names its killer's server";
    const Value shared = send("070115_RC", {{"scanType", 1}});
    ASSERT_EQ(shared["info"].size(), 1) << "the retreat leaves the find to the group";
    EXPECT_EQ(shared["info"].at(1).size(), 10);

    const Value servers = send("070111_RC", {{"rankID", 1}});
    EXPECT_EQ(servers["rank"].size(), 4);

    // Without the pass he neither searches nor enters, but may claim the server's reward.
    server->control("item", {"760", "0"});
    EXPECT_FALSE(isAccepted(send("070100_RC")));
    EXPECT_FALSE(isAccepted(send("070105_RC")));
    Value claimed;
    for (int days = 0; days < 9 && !isAccepted(claimed); ++days) {
        wallClock += day;
        // The day of settling is not assumed; the claim is repeated daily, up to nine times, until
        // it is accepted.
        claimed = send("010112_RC", {{"rankType", 401}, {"rewardType", 1}});
    }
    ASSERT_TRUE(isAccepted(claimed)) << claimed["msg"].textOr();
    EXPECT_FALSE(isAccepted(send("010112_RC", {{"rankType", 401}, {"rewardType", 1}})));
    EXPECT_FALSE(isAccepted(send("010112_RC", {{"rankType", 401}, {"rewardType", 2}}))) << "no personal place";
}

} // namespace
