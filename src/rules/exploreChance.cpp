/*
 * Works out a chance's price and return time.
 */
#include "rules/exploreChance.hpp"

#include <algorithm>

namespace exploreChance {

Amount price(int boughtToday, Amount basePrice)
{
    // With base price 10 and two bought, the next costs 30.
    return std::max<Amount>((static_cast<Amount>(boughtToday) + 1) * basePrice, 0);
}

Seconds returnsAt(Seconds clock, int spanMinutes)
{
    return clock + static_cast<Seconds>(spanMinutes) * 60;
}

} // namespace exploreChance
