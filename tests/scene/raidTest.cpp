/*
 * Checks how a commander's health becomes a percentage, and how points are split off from an award
 * list.
 */
#include "scene/map/raid/bossFight.hpp"
#include "scene/map/raid/raidViewModel.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Raid, TheCommandersHealthIsCutAfterTwoDecimalsAndALivingOneShowsTheLeastStep)
{
    // 3 of 1,000,000 is 0.0003 percent, which would be cut to 0, but the flag raises it to 0.01.
    // The flag does not lift a health of 0 or below, nor a full health of 0.
    const struct {
        Amount health, full;
        bool isAtLeastOneStep;
        double shown;
    } cases[] = {{50, 100, true, 50},  {3, 1'000'000, true, 0.01}, {2, 1'000'000, false, 0},
                 {2, 3, false, 66.66}, {0, 100, true, 0},          {-5, 100, true, 0},
                 {100, 0, true, 0},    {1, 1, false, 100},         {166'500, 1'000'000, false, 16.65}};
    for (const auto& each : cases)
        EXPECT_DOUBLE_EQ(raid::bossPercent(each.health, each.full, each.isAtLeastOneStep), each.shown)
            << each.health << "/" << each.full;
}

TEST(Raid, ThePointItemsAreTakenOutOfAnAwardListAndSummed)
{
    EXPECT_EQ(raid::getIntergralNunInReward({}).points, 0);
    // The two entries of resource 8 add up to 50 points and resource 9 goes to the tally, which
    // leaves item 5 alone in the rest.
    const Awards awards{{.kind = AwardKind::resource, .id = 8, .amount = 30},
                        {.kind = AwardKind::item, .id = 5, .amount = 1},
                        {.kind = AwardKind::resource, .id = 9, .amount = 7},
                        {.kind = AwardKind::resource, .id = 8, .amount = 20}};
    const raid::PointSplit split = raid::getIntergralNunInReward(awards);
    EXPECT_EQ(split.points, 50);
    EXPECT_EQ(split.tally, 7);
    ASSERT_EQ(split.rest.size(), 1U);
    EXPECT_EQ(split.rest[0].kind, AwardKind::item);
    EXPECT_EQ(split.rest[0].id, 5);
}

} // namespace
