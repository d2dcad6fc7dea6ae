/*
 * Works out the bonus and price of the signs; held caps their number, and the other functions use
 * the count as given.
 */
#include "rules/strengtheningSign.hpp"

#include <algorithm>
#include <cmath>

namespace strengtheningSign {

int held(int answered)
{
    return std::min(answered, maxSigns);
}

int bonusPercent(int signs, int percentPerSign)
{
    return signs * percentPerSign;
}

Amount signedPower(Amount power, int signs, int percentPerSign)
{
    // The percentages add up: three signs of 10 percent turn 1000 into 1300.
    const double factor = (static_cast<double>(signs) * percentPerSign + 100) / 100;
    return static_cast<Amount>(std::floor(static_cast<double>(power) * factor));
}

Amount nextPrice(Amount basePrice, int signs)
{
    return basePrice * (signs + 1);
}

} // namespace strengtheningSign
