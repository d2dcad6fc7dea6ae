// What a timed event's shop and both sides agree on: how many purchases a row has left, and what the next exchange of
// event points costs.
#pragma once

#include "util/value.hpp"

namespace eventShop {

/// A row's `limitTimes` when it may be bought without end.
constexpr int unlimited = -1;

/// The exchange price rises by this share with every exchange of the same row.
constexpr double exchangeRise = 1.05;

/// The base price raised once for each exchange already made, in doubles, rounded up to a whole number of points.
Amount exchangePrice(Amount integral, int timesExchanged);
/// Never below 0; meaningless for an unlimited row.
int timesLeft(int limitTimes, int used);
bool isSoldOut(int limitTimes, int used);

} // namespace eventShop
