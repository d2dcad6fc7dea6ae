// How long a collection takes to come back at a given intellect, in ascending order.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct WarehouseRuleRow {
    static constexpr std::string_view table = "warehouseRuleList";

    /// The row holds for a total intellect above this.
    Amount min = 0;
    Seconds seconds = 0;

    static WarehouseRuleRow from(const TableRecord& row)
    {
        return {.min = row["min"].integer(), .seconds = row["seconds"].integer()};
    }
};
