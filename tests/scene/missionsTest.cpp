/*
 * Checks the filling of the activity bar: the first goal, 10 points, fills 93 of 560 units, and
 * points past the last goal add nothing.
 */
#include "scene/home/missions/activityStrip.hpp"

#include <gtest/gtest.h>

TEST(ActivityBar, ReachesEachChestAtItsGoal)
{
    const std::vector<MissionActiveRow> chests{{10}, {30}, {60}, {100}, {140}};
    const std::pair<Amount, float> unitsByPoints[] = {{0, 0},     {5, 55},    {10, 93},  {20, 148},
                                                      {100, 435}, {140, 560}, {999, 560}};
    for (const auto& [points, units] : unitsByPoints)
        EXPECT_NEAR(missions::activityFill(chests, points), units / 5.6f, 0.01f) << points;
}
