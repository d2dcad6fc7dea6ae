#include "rules/signIn.hpp"

namespace signIn {

int dayOnSlot(int slot, int curDay)
{
    return curDay <= todaySlot ? slot : slot + curDay - todaySlot;
}

int rowOfDay(int day, int rowCount)
{
    if (rowCount <= 0)
        return 0;
    const int remainder = day % rowCount;
    return remainder == 0 ? rowCount : remainder;
}

} // namespace signIn
