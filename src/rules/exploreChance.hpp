// The chances of an event's digs and searches: a few each day, one more coming back after a span while none is left,
// and more bought for gold at a price that grows with each one bought today.
#pragma once

#include "util/value.hpp"

namespace exploreChance {

/// One base price more for each chance bought today; never below 0.
Amount price(int boughtToday, Amount basePrice);
/// The moment from which a chance comes back, counted from the clock of the last dig or purchase.
Seconds returnsAt(Seconds clock, int spanMinutes);

} // namespace exploreChance
