/*
 * Runs a table of progress, goal and claimed flag through claims::stateOf. Reaching the goal
 * exactly is enough for ready, and the claimed flag outranks progress: 0 of 10 with the flag set
 * is still claimed.
 */
#include "rules/claimState.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ClaimState, AnAwardIsReadyOnceItsGoalIsReachedAndClaimedOnlyOnce)
{
    using claims::State;
    struct Case {
        Amount progress, goal;
        bool isClaimed;
        State state;
    };
    const Case cases[] = {
        {0, 1, false, State::unmet},   {9, 10, false, State::unmet},   {10, 10, false, State::ready},
        {99, 10, false, State::ready}, {10, 10, true, State::claimed}, {0, 10, true, State::claimed},
    };
    for (const auto& [progress, goal, isClaimed, state] : cases)
        EXPECT_EQ(claims::stateOf(progress, goal, isClaimed), state) << progress << "/" << goal << " " << isClaimed;
}

} // namespace
