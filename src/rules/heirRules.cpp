/*
 * Reads an heir's level and degree from the tables. A level without a row gives nothing.
 */
#include "rules/heirRules.hpp"

#include "rules/tables/rows/childExpRow.hpp"
#include "rules/tables/rows/childIdentityRow.hpp"
#include "rules/tables/tableSet.hpp"

std::optional<Amount> getHeirNeedExp(const TableSet& tables, int level)
{
    const auto* row = tables.find<ChildExpRow>(level);
    return row ? std::optional(row->exp) : std::nullopt;
}

void calIdentityID(const TableSet& tables, Child& heir)
{
    const Amount total = heir.getTotalAttr();
    for (const ChildIdentityRow& row : tables.table<ChildIdentityRow>()) {
        // Both ends belong to the band, so a total on the border of two bands takes the earlier
        // row.
        if (row.min <= total && total <= row.max) {
            heir.identityID = row.identityID;
            return;
        }
    }
}
