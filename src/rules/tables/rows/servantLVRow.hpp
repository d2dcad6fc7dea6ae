// The price of a servant's level, found by the level.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct ServantLVRow {
    static constexpr std::string_view table = "servantLV";

    int lv = 0;
    /// Coins that lead from the level before to this one.
    Amount exp = 0;

    static ServantLVRow from(const TableRecord& row) { return {.lv = row["lv"].int32(), .exp = row["exp"].integer()}; }
};
