/*
 * Prices the reliefs that raise luck before an outing. Gold is looked up by luck band in a table,
 * while the automatic coin reliefs are simulated outing by outing.
 */
#include "rules/outingRules.hpp"

#include "rules/tables/tableSet.hpp"

namespace outings {
namespace {

struct LuckGoldRow {
    static constexpr std::string_view table = "findLuckGold";

    int min = 0;
    int max = 0;
    Amount luckGold = 0;

    static LuckGoldRow from(const TableRecord& row)
    {
        return {.min = row["min"].int32(), .max = row["max"].int32(), .luckGold = row["luckGold"].integer()};
    }
};

} // namespace

std::optional<Amount> goldReliefPrice(const TableSet& tables, int luck)
{
    // Both ends of a band belong to it, and the first match wins.
    for (const LuckGoldRow& band : tables.table<LuckGoldRow>())
        if (band.min <= luck && luck <= band.max)
            return band.luckGold;
    return {};
}

Amount getNeedValueOne(int luck, int autoLuck, int power, int dTimes)
{
    Amount total = 0;
    // With luck 79, autoLuck 80, power 1 and dTimes 0, each of the two rounds needs one relief,
    // 20000 and then 40000, so 60000.
    for (int done = 0; done <= power; ++done, luck -= luckPerOuting)
        for (; luck < autoLuck; luck += luckOfRelief(Resource::money))
            total += reliefPrice(dTimes++);
    return total;
}

} // namespace outings
