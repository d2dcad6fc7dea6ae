/*
 * Allows just the day after the last claimed, once reached: after day 2, day 3.
 */
#include "rules/sevenDayClaims.hpp"

namespace sevenDayClaims {

bool isClaimable(int day, int lastClaimed, int daysReached)
{
    return day == lastClaimed + 1 && day <= daysReached;
}

} // namespace sevenDayClaims
