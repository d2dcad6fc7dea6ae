/*
 * Maps cards to days and days to reward rows.
 */
#include "rules/signIn.hpp"

namespace signIn {

int dayOnSlot(int slot, int today)
{
    // When today is 9, slot 1 shows day 4 and slot 6 day 9.
    return today <= todaySlot ? slot : slot + today - todaySlot;
}

int rowOfDay(int day, int rowCount)
{
    if (rowCount <= 0)
        return 0;
    const int remainder = day % rowCount;
    // With 30 rows, day 60 pays row 30 and day 61 row 1.
    return remainder == 0 ? rowCount : remainder;
}

} // namespace signIn
