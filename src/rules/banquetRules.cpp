/*
 * Sums feast scores from a table and works out two shop prices by plain arithmetic, with no state
 * kept between calls.
 */
#include "rules/banquetRules.hpp"

#include "rules/tables/tableSet.hpp"

#include <algorithm>

Amount getFeastScore(const TableSet& tables, const std::vector<int>& joinTypes)
{
    const auto rows = tables.table<FeastJoinRow>();
    Amount score = 0;
    for (const int joinType : joinTypes) {
        const auto row = std::ranges::find(rows, joinType, &FeastJoinRow::joinType);
        if (row != rows.end())
            score += row->holdScore;
    }
    return score;
}

double getExchangePrice(Amount fullPrice, int discount)
{
    // The price becomes a double before the division, so 25 at discount 5 gives 12.5, not 12.
    return static_cast<double>(fullPrice) * discount / fullPriceDiscount;
}

Amount getRenewalPrice(int used, Amount step)
{
    return used * step + step;
}
