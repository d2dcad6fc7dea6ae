/*
 * Checks getRed, which looks at the first goal not yet claimed and compares it with the progress.
 */
#include "rules/limitedGoals.hpp"

#include <gtest/gtest.h>

namespace {

using namespace limitedGoals;

TEST(LimitedGoals, TheFirstUnclaimedGoalAloneDecidesTheRedDot)
{
    const std::vector<LimitGoal> goals{{.goal = 100}, {.goal = 200}, {.goal = 300}};
    struct Case {
        Amount progress;
        std::set<Amount> claimed;
        bool isRed;
    };
    // With 250 and only 200 claimed, goal 100 is still first and lights the dot. With 100 and 200
    // claimed, goal 300 is out of reach. Equality is enough: 200 reaches 200, but 199 does not.
    const Case cases[] = {
        {250, {100}, true}, {250, {100, 200}, false},      {250, {200}, true}, {200, {100}, true}, {199, {100}, false},
        {0, {}, false},     {999, {100, 200, 300}, false},
    };
    for (const Case& it : cases)
        EXPECT_EQ(getRed(goals, it.progress, it.claimed), it.isRed) << it.progress << " " << it.claimed.size();
    EXPECT_FALSE(getRed({}, 1000, {}));
}

} // namespace
