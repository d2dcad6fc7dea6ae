// The experience of an heir's level, found by the level.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct ChildExpRow {
    static constexpr std::string_view table = "childExp";

    int lv = 0;
    Amount exp = 0;

    static ChildExpRow from(const TableRecord& row) { return {.lv = row["lv"].int32(), .exp = row["exp"].integer()}; }
};
