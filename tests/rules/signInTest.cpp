/*
 * Checks the cycle that maps a sign-in day to a table row and the window of days shown on the
 * cards, both counted from one.
 */
#include "rules/signIn.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SignIn, SevenRowsRunThroughAndStartAgain)
{
    constexpr int rows = 7;
    // Days 14 and 70 are the edge: a plain remainder by 7 would give row 0 instead of 7.
    const std::pair<int, int> dayToRow[] = {{1, 1}, {6, 6}, {7, 7}, {8, 1}, {13, 6}, {14, 7}, {15, 1}, {70, 7}};
    for (const auto& [day, row] : dayToRow)
        EXPECT_EQ(signIn::rowOfDay(day, rows), row) << "day " << day;
    EXPECT_EQ(signIn::rowOfDay(5, 1), 1);
    EXPECT_EQ(signIn::rowOfDay(5, 0), 0);
}

TEST(SignIn, FromTheSeventhDayTodayStandsInTheMiddle)
{
    for (const int today : {1, 3, 6})
        for (int slot = 1; slot <= signIn::cardCount; ++slot)
            EXPECT_EQ(signIn::dayOnSlot(slot, today), slot);
    // Five days lie on either side of today: 9 - 5 and 9 + 5.
    EXPECT_EQ(signIn::dayOnSlot(1, 9), 4);
    EXPECT_EQ(signIn::dayOnSlot(signIn::todaySlot, 9), 9);
    EXPECT_EQ(signIn::dayOnSlot(signIn::cardCount, 9), 14);
    EXPECT_EQ(signIn::dayOnSlot(signIn::todaySlot, 7), 7);
}

} // namespace
