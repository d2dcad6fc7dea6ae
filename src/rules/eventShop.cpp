/*
 * Prices point exchanges and counts the purchases left from the numbers passed in.
 */
#include "rules/eventShop.hpp"

#include <algorithm>
#include <cmath>

namespace eventShop {

Amount exchangePrice(Amount integral, int timesExchanged)
{
    // 100 points after two exchanges come to 110.25, so 111.
    const double price = static_cast<double>(integral) * std::pow(exchangeRise, timesExchanged);
    return static_cast<Amount>(std::ceil(price));
}

int timesLeft(int limitTimes, int used)
{
    return std::max(limitTimes - used, 0);
}

bool isSoldOut(int limitTimes, int used)
{
    // Unlimited is tested first, since -1 would otherwise leave 0 times.
    return limitTimes != unlimited && timesLeft(limitTimes, used) == 0;
}

} // namespace eventShop
