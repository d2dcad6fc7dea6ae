/*
 * Checks the price and bonus arithmetic of the event panels with worked numbers: compounding
 * exchange prices, sign bonuses, and the price and return time of exploration chances.
 */
#include "rules/eventShop.hpp"
#include "rules/exploreChance.hpp"
#include "rules/strengtheningSign.hpp"

#include <gtest/gtest.h>

namespace {

TEST(StrengtheningSign, ExchangesOfTheTombShopRiseByTheKitsPrice)
{
    // The rise compounds on the unrounded price. 100 * 1.05^3 is 115.7625 and gives 116, whereas
    // raising the already rounded 111 would give 117.
    const Amount prices[] = {100, 105, 111, 116, 122, 128};
    for (int times = 0; times < 6; ++times)
        EXPECT_EQ(eventShop::exchangePrice(100, times), prices[times]) << times;
}

TEST(StrengtheningSign, ThreeSignsOfTenPercentMultiplyThePowerAndFloorIt)
{
    struct Case {
        Amount power;
        int signs;
        int percent;
        Amount shown;
    };
    // Signs add up instead of compounding: three of ten percent give 30 percent, not 33.1, and
    // twenty of five percent double the power.
    const Case cases[] = {
        {1000, 3, 10, 1300}, {1234, 3, 10, 1604}, // 1604.2
        {999, 3, 10, 1298},                       // 1298.7, floored
        {777, 0, 10, 777},   {5000, 20, 5, 10000},
    };
    for (const Case& given : cases)
        EXPECT_EQ(strengtheningSign::signedPower(given.power, given.signs, given.percent), given.shown) << given.power;
    EXPECT_EQ(strengtheningSign::bonusPercent(3, 10), 30);
}

TEST(StrengtheningSign, TheCountStopsAtTwentyAndEachSignCostsOneBaseMore)
{
    EXPECT_EQ(strengtheningSign::held(25), 20);
    EXPECT_EQ(strengtheningSign::held(7), 7);
    EXPECT_EQ(strengtheningSign::nextPrice(50, 0), 50);
    EXPECT_EQ(strengtheningSign::nextPrice(50, 1), 100);
    EXPECT_EQ(strengtheningSign::nextPrice(50, 2), 150);
}

TEST(ExploreChance, EachChanceBoughtTodayAddsABasePriceAndNoneIsNegative)
{
    EXPECT_EQ(exploreChance::price(0, 50), 50);
    EXPECT_EQ(exploreChance::price(2, 50), 150);
    EXPECT_EQ(exploreChance::price(4, 10), 50);
    // Three chances bought would make this four times -10; the result is held at zero.
    EXPECT_EQ(exploreChance::price(3, -10), 0);
    // The second argument is in minutes and the first in seconds: 1000 + 30 * 60 is 2800.
    EXPECT_EQ(exploreChance::returnsAt(1000, 30), 2800);
}

} // namespace
