#include "rules/achievementStages.hpp"

#include <gtest/gtest.h>

namespace {

TEST(AchievementStages, OnlyTheStageAfterTheClaimedOnesIsDueOnceItsTargetIsReached)
{
    const std::vector<AchieveStage> stages{{.rewardID = 10}, {.rewardID = 50}, {.rewardID = 200}};
    struct Case {
        int claimed;
        Amount progress;
        bool isDue;
    };
    const Case cases[] = {
        {0, 9, false},
        {0, 10, true},
        {1, 49, false},
        {1, 50, true},
        // A count far past a later stage makes only the next one due, and nothing is due once all are claimed.
        {1, 500, true},
        {3, 500, false},
        {-1, 500, false},
    };
    for (const auto& [claimed, progress, isDue] : cases)
        EXPECT_EQ(achievementStages::isNextDue(stages, claimed, progress), isDue) << claimed << " " << progress;
}

} // namespace
