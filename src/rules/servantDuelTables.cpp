/*
 * Answers the questions of a duel series from its tables: what a buff costs and whether it can be
 * paid, which streak is the next target, and which pool a streak opens. Each call reads the tables
 * afresh and keeps nothing.
 */
#include "rules/servantDuelTables.hpp"

#include "rules/tables/tableSet.hpp"

#include <algorithm>

namespace servantDuel {
namespace {

constexpr int streaksPerTarget = 3;

template <class Row>
std::vector<BuffPrice> matching(const TableSet& tables, int buffType, int tier)
{
    std::vector<BuffPrice> prices;
    // Copies only the `BuffPrice` part of each row, so both price tables give the same type.
    for (const Row& row : tables.table<Row>())
        if (row.buffType == buffType && row.levelID == tier)
            prices.push_back(row);
    return prices;
}

} // namespace

std::vector<BuffPrice> buffPrices(const TableSet& tables, bool isFirstDuel, int buffType, int tier)
{
    return isFirstDuel ? matching<YamenBuffFirstRow>(tables, buffType, tier)
                       : matching<YamenBuffRow>(tables, buffType, tier);
}

bool canPay(const std::vector<BuffPrice>& prices, Amount gold, Amount stars)
{
    if (prices.empty())
        return false;
    const BuffPrice& price = prices.front();
    // One currency counts: a price with 2 stars and 100 gold needs 2 stars and no gold.
    return price.isInStars() ? price.star <= stars : price.gold <= gold;
}

std::vector<int> winTimes(const TableSet& tables)
{
    std::vector<int> targets;
    for (const YamenComboRow& row : tables.table<YamenComboRow>())
        targets.push_back(row.WinTimes);
    std::ranges::sort(targets);
    return targets;
}

int getCurNeedWinNum(const TableSet& tables, int streak)
{
    const auto combos = tables.table<YamenComboRow>();
    if (combos.empty())
        return 0;
    const std::vector<int> targets = winTimes(tables);
    // Rounds up: streaks 1 to 3 give the first target, 4 gives the second. Streak 0 gives k = 0
    // and so falls to the table's last row.
    const int k = (streak + streaksPerTarget - 1) / streaksPerTarget;
    return k >= 1 && k <= std::ssize(targets) ? targets[k - 1] : combos.rows().back().WinTimes;
}

Awards comboPool(const TableSet& tables, int streak)
{
    std::optional<int> levelID;
    // Runs on after a match, so the last of several equal targets wins.
    for (const YamenComboRow& row : tables.table<YamenComboRow>())
        if (row.WinTimes == streak)
            levelID = row.levelID;
    const auto* pool = levelID ? tables.find<YamenComboRewardRow>(*levelID) : nullptr;
    return pool ? pool->rewardFormat : Awards{};
}

} // namespace servantDuel
