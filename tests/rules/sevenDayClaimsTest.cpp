#include "rules/sevenDayClaims.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SevenDayClaims, DaysAreClaimedInOrderEachOnceTheOfferHasReachedIt)
{
    struct Case {
        int day, lastClaimed, daysReached;
        bool isClaimable;
    };
    const Case cases[] = {
        {1, 0, 1, true},
        // A day ahead of the offer, a day that skips one, and a day claimed already.
        {2, 1, 1, false},
        {3, 1, 3, false},
        {2, 2, 3, false},
        {7, 6, 7, true},
    };
    for (const auto& [day, lastClaimed, daysReached, isClaimable] : cases)
        EXPECT_EQ(sevenDayClaims::isClaimable(day, lastClaimed, daysReached), isClaimable)
            << day << " after " << lastClaimed << " of " << daysReached;
}

} // namespace
