#include "gamelib/enemyHunt/sharedList.hpp"

#include "data/serverData.hpp"
#include "support/modelFixture.hpp"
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
    for (const Case& c : std::vector<Case>{{1, 20000, 0.01},
                                           {3, 20000, 0.01},
                                           {1, 3, 33.33},
                                           {0, 20000, 0},
                                           {-5, 20000, 0},
                                           {20000, 20000, 100},
                                           {5, 0, 0}})
        EXPECT_DOUBLE_EQ(healthShare(c.health, c.maxBlood), c.share) << c.health << " of " << c.maxBlood;
}

TEST_F(SharedListTest, AKillsThreeAwardsReadAsItsPointsTwiceAndItsItem)
{
    serverData().adopt(sampleTables());
    const AwardEntry points = AwardEntry::resource(Resource::gold, 50);
    const AwardEntry scroll = AwardEntry::item(12, 1);
    EXPECT_EQ(rewardText({points, AwardEntry::resource(Resource::gold, 50), scroll}), "Баллы +50, Очки +50, Свиток x1");
    EXPECT_EQ(rewardText({scroll}), "Свиток x1");
    EXPECT_EQ(rewardText({}), "");
}

TEST_F(SharedListTest, TheStandingRowsFollowThePlaceOfTheirKindAndLeaveOthersOut)
{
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
    EXPECT_EQ(indices(model->getAllianceOrder(rows, 1)), (std::vector<int>{5, 1, 4, 3}));
}

} // namespace
