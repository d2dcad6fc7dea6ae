/*
 * Checks that recallPrice charges for begun days: 86401 seconds cost two days, and an expired
 * exile nothing.
 */
#include "rules/seats.hpp"

#include <gtest/gtest.h>

TEST(Seats, EveryBegunDayOfAnExileCostsTheDailyPrice)
{
    constexpr std::pair<Seconds, Amount> cases[] = {{-90000, 0}, {0, 0}, {1, 10}, {86400, 10}, {86401, 20}};
    for (const auto& [left, price] : cases)
        EXPECT_EQ(recallPrice(left, 10), price) << left;
}
