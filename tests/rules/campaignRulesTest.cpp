#include "rules/campaignRules.hpp"
#include "support/sampleTables.hpp"

#include <gtest/gtest.h>

namespace {

/// Two waves, then one, then the boss; the second wave is half as strong again as the first.
Tables chapter()
{
    return sampleTables(json(R"({
        "mapStronghold": [[1, 1, 2, 0, 0, 1000, 0, 1, "Околица", 0, 1], [1, 2, 1, 0, 0, 2000, 0, 2, "Мельница", 0, 2],
                          [1, 3, 1, 0, 0, 90000, 0, 3, "Дом старосты", 1, 3]],
        "mapStrongholdAddition": [[1.0], [1.5]]})"));
}

TEST(CampaignRules, AnAutoBattleCostsTheWavesStillAheadAndAtLeastOneSoldierEach)
{
    const Tables tables = chapter();
    struct Case {
        StageID stage;
        Amount enemyLeft, force;
        std::size_t fights;
        Amount soldiers;
    };
    // 600 left of wave 1.2: 600 × 1.061 + 2000 × 1.202 = 3040.6, halved by a force of 1000.
    // From the start: 1000 × 1.101 + 1500 × 1.153 + 2404 = 5234.5.
    // One soldier left against a great force is still one fight.
    const Case cases[] = {{{1, 1, 2}, 600, 1000, 2, 1520},
                          {{1, 1, 1}, 1000, 0, 3, 5234},
                          {{1, 2, 1}, 1, 1'000'000, 1, 1},
                          {{1, 3, 1}, 90000, 0, 0, 0}};
    for (const Case& given : cases) {
        const std::string stage = given.stage.code();
        EXPECT_EQ(wavesLeft(*tables, given.stage).size(), given.fights) << stage;
        EXPECT_EQ(autoBattleCost(*tables, given.stage, given.enemyLeft, given.force), given.soldiers) << stage;
    }
}

TEST(CampaignRules, AWaveGrowsByItsMultiplierAndABossKeepsHisHealth)
{
    const Tables tables = chapter();
    EXPECT_EQ(fullEnemyAt(*tables, {1, 1, 2}), 1500);
    EXPECT_EQ(fullEnemyAt(*tables, {1, 3, 1}), 90000);
    EXPECT_EQ(enemyForce(1500, 2), 153);
    EXPECT_THROW(fullEnemyAt(*tables, {1, 4, 1}), BadAnswer);
}

} // namespace
