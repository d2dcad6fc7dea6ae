// The claims of the seven days' offer, as its popup shows them and the server grants them: the days are claimed in
// order, each once the offer has reached it.
#pragma once

namespace sevenDayClaims {

/// Whether `day` (from 1) may be claimed after the `lastClaimed` days (0 before the first claim), with the offer at
/// its day `daysReached`.
bool isClaimable(int day, int lastClaimed, int daysReached);

} // namespace sevenDayClaims
