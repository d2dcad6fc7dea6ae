/*
 * Checks the shared enemy list of a hunt and the ranking boards of hunt and tomb. The list tests
 * fill the tables with sample rows first and then ask for texts and orders. The ranking tests send
 * a request through a model, answer it with two lines and look at which line is marked as the
 * player's. There the player's server goes by three different numbers, and only the one used
 * across servers may decide.
 */
#include "gamelib/enemyHunt/sharedList.hpp"

#include "data/serverData.hpp"
#include "gamelib/tomb/tombModel.hpp"
#include "support/modelFixture.hpp"
#include "support/netFixture.hpp"
#include "support/sampleTables.hpp"

namespace {

using namespace enemyHunt;
using SharedListTest = ModelFixture;

TEST(SharedList, TheHealthShareIsCutToHundredthsAndALivingEnemyNeverShowsNought)
{
    struct Case {
        Amount health, maxBlood;
        double share;
    };
    // 3 of 20000 is 0.015 and is cut, not rounded, to 0.01. 1 of 20000 is 0.005, which would be
    // cut to 0, but a living enemy shows at least 0.01. Health below zero counts as none, and a
    // maximum of 0 gives 0 instead of a division.
    for (const Case& c : std::vector<Case>{{1, 20000, 0.01},
                                           {3, 20000, 0.01},
                                           {1, 3, 33.33},
                                           {0, 20000, 0},
                                           {-5, 20000, 0},
                                           {20000, 20000, 100},
                                           {166'500, 1'000'000, 16.65},
                                           {5, 0, 0}})
        EXPECT_DOUBLE_EQ(healthShare(c.health, c.maxBlood), c.share) << c.health << " of " << c.maxBlood;
}

TEST_F(SharedListTest, AKillsThreeAwardsReadAsItsPointsTwiceAndItsItem)
{
    // The item's name comes from these tables, so they have to be in place before a text is made.
    serverData().adopt(sampleTables());
    const AwardEntry points = AwardEntry::resource(Resource::gold, 50);
    const AwardEntry scroll = AwardEntry::item(12, 1);
    // The first and second entry are the same resource, and only their position gives them
    // different names.
    EXPECT_EQ(rewardText({points, AwardEntry::resource(Resource::gold, 50), scroll}),
              "Баллы рейтинга +50, монеты лавки +50, Свиток ×1");
    EXPECT_EQ(rewardText({scroll}), "Свиток ×1");
    EXPECT_EQ(rewardText({}), "");
}

TEST_F(SharedListTest, TheStandingRowsFollowThePlaceOfTheirKindAndLeaveOthersOut)
{
    // The third field decides the order: 3 for enemy 2, 1 for enemy 3, 2 for enemy 8. Enemy 9 has
    // 11 there and is left out in both directions.
    serverData().adopt(sampleTables({{"demonNPC", json(R"([[2, "Оборотень", 3, 0, 10, []],
                                                            [3, "Ведьма", 1, 0, 10, []],
                                                            [8, "Сундук", 2, 780, 0, []],
                                                            [9, "Чужой", 11, 781, 0, []]])")}}));
    const auto model = std::make_shared<HuntModel>(localHunt);
    const std::vector<SharedEnemyRow> rows{{.npcIndex = 1, .npcID = 2},
                                           {.npcIndex = 2, .npcID = 9},
                                           {.npcIndex = 3, .npcID = 3},
                                           {.npcIndex = 4, .npcID = 8},
                                           {.npcIndex = 5, .npcID = 2}};
    const auto indices = [](const std::vector<SharedEnemyRow>& ordered) {
        std::vector<int> shown;
        for (const SharedEnemyRow& row : ordered)
            shown.push_back(row.npcIndex);
        return shown;
    };
    EXPECT_EQ(indices(model->getAllianceOrder(rows, 0)), (std::vector<int>{3, 4, 1, 5}));
    // The exact reverse of the order above, so the two rows of enemy 2 change places as well.
    EXPECT_EQ(indices(model->getAllianceOrder(rows, 1)), (std::vector<int>{5, 1, 4, 3}));
}

/// A player of a server merged into another: he logged into the host, and the cross server names his server otherwise.
class MergedServerRankingTest : public NetFixture {
protected:
    static constexpr int host = 1, merged = 4, crossName = 7;

    MergedServerRankingTest()
    {
        chooseServer();
        tables.adopt(sampleTables());
        runtime.setAreaType(host, merged);
        user.myArea = crossName;
        user.userID = 200001;
    }

    eventPanels::BoardRanking ranked(const std::function<void(Callback<const eventPanels::BoardRanking&>)>& ask,
                                     Value rows)
    {
        eventPanels::BoardRanking shown;
        // Writes into a local, so the answer has to be given before this method returns.
        ask([&shown](const eventPanels::BoardRanking& ranking) { shown = ranking; });
        answer({{"rank", std::move(rows)}, {"myRank", Value::list(0, 1, 300)}});
        return shown;
    }
};

TEST_F(MergedServerRankingTest, TheHuntAndTheTombMarkThePlayersLinesByTheCrossServersNameForHisServer)
{
    const auto hunt = std::make_shared<HuntModel>(crossHunt);
    const auto tomb = std::make_shared<tomb::TombModel>(tomb::crossTomb);
    struct Case {
        std::string_view what;
        std::function<void(Callback<const eventPanels::BoardRanking&>)> ask;
        bool isServerBoard;
    };
    // The board numbers are crossed: servers are board 2 in the hunt but board 1 in the tomb.
    const std::vector<Case> cases{
        {"hunt servers", [&](auto done) { hunt->reqRankList(2, std::move(done)); }, true},
        {"hunt players", [&](auto done) { hunt->reqRankList(1, std::move(done)); }, false},
        {"tomb servers", [&](auto done) { tomb->reqRankList(1, std::move(done)); }, true},
        {"tomb players", [&](auto done) { tomb->reqRankList(2, std::move(done)); }, false},
    };
    for (const Case& c : cases) {
        // The host's own line comes first, so that a mark by the login server would fall on it.
        const Value rows = c.isServerBoard ? Value::list(Value::list(host, 900), Value::list(crossName, 300))
                                           : Value::list(Value::list(host, "Ли Вэй", 0, 900, 200001),
                                                         Value::list(crossName, "Ли Вэй", 0, 300, 200001));
        const eventPanels::BoardRanking shown = ranked(c.ask, rows);
        ASSERT_EQ(shown.lines.size(), 2U) << c.what;
        EXPECT_FALSE(shown.lines[0].isOwn) << c.what;
        EXPECT_TRUE(shown.lines[1].isOwn) << c.what;
        if (c.isServerBoard)
            EXPECT_EQ(shown.ownPlace, "2") << c.what;
    }
}

} // namespace
