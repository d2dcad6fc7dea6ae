#include "support/serverFixture.hpp"

namespace {

constexpr int chestFrom = 8;

class EnemyHunt : public ServerFixture {
protected:
    Value hub(int intoType = 1) { return send("091604", {{"intoType", intoType}}); }
    Value search() { return send("091605"); }
    /// Searches until it meets an enemy, leaving the chests it meets; gives the search's `npc`.
    Value searchEnemy()
    {
        for (;;) {
            const Value found = search();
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
    ASSERT_GT(chances, 0);
    EXPECT_FALSE(isAccepted(send("091606")));
    for (int left = chances - 1; left >= 0; --left) {
        const Value found = search();
        ASSERT_TRUE(isAccepted(found));
        EXPECT_NE(found["npc"].at(1).int32(), 0);
        EXPECT_EQ(found["info"].at(1).int32(), left);
        // What the search met is the one that the hub resumes.
        const Value info = hub()["info"];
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
    EXPECT_EQ(joined["npc"].at(3).integer(), full);

    server->control("huntRival", {std::to_string(index), "1000"});
    EXPECT_EQ(send("091608", {{"npcIndex", index}})["npc"].at(3).integer(), full - 1000);

    // A rival leaves it one blow from death; the player's blow kills it, and the kill pays him once.
    server->control("huntRival", {std::to_string(index), std::to_string(full - 1001)});
    const Value blow = send("091609", {{"servantID", 1}, {"fightPower", 1}});
    ASSERT_TRUE(isAccepted(blow));
    EXPECT_LE(blow["npc"].at(3).integer(), 0);
    EXPECT_EQ(blow["info"].at(4).int32(), 1);
    EXPECT_EQ(blow["info"].at(7).integer(), 1);
    EXPECT_EQ(blow["servant"].at(1), *Value::parse("[1, 1, 1]"));

    // The dead enemy takes no more blows and pays nothing more.
    const Value again = send("091609", {{"servantID", 2}});
    EXPECT_EQ(again["info"].at(4).int32(), 0);
    EXPECT_EQ(again["info"].at(7).integer(), 0);
    EXPECT_EQ(hub()["tNotice"].items().back().at(3), found.at(2));
}

TEST_F(EnemyHunt, OnlyAnEnemyThePlayerMetCanBeJoined)
{
    enterAs("veteran");
    hub();
    EXPECT_FALSE(isAccepted(send("091608", {{"npcIndex", 1}})));
    EXPECT_FALSE(isAccepted(send("091608", {{"npcIndex", 999}})));
}

} // namespace

namespace {

TEST_F(EnemyHunt, ExchangesRiseByTheirRowsShareAndEveryPurchaseCounts)
{
    enterAs("veteran");
    hub();
    // Points come from kills: a rival leaves each met enemy one blow from death, and a servant kills it.
    Amount points = 0;
    for (int servantID = 1; points < 205; ++servantID) {
        const int index = searchEnemy().at(3).int32();
        ASSERT_GT(index, 0);
        const Amount full = send("091608", {{"npcIndex", index}})["npc"].at(4).integer();
        server->control("huntRival", {"0", std::to_string(full - 1)});
        ASSERT_EQ(send("091609", {{"servantID", servantID}})["info"].at(4).int32(), 1);
        points = send("091601")["info"].at(1).integer();
    }
    for (const Amount price : {100, 105}) {
        const Value exchanged = send("091602", {{"exchangeID", 1}});
        ASSERT_TRUE(isAccepted(exchanged));
        points -= price;
        EXPECT_EQ(exchanged["info"].at(1).integer(), points);
    }
    ASSERT_TRUE(isAccepted(send("091603", {{"buyID", 1}})));
    ASSERT_TRUE(isAccepted(send("091603", {{"buyID", 2}})));
    const Value shop = send("091601");
    EXPECT_EQ(shop["info"].at(3).int32(), 1);
    EXPECT_EQ(shop["buy"], *Value::parse("[[1, 1], [2, 1]]"));
    EXPECT_EQ(shop["exchange"], *Value::parse("[[1, 2]]"));
}

} // namespace
