// A level of an alliance, found by its number.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct AllianceRow {
    static constexpr std::string_view table = "alliance";

    int lv = 0;
    /// What it takes to reach this level.
    Amount exp = 0;
    /// How many members there may be, and how many of them deputies and privileged.
    int maxNum = 0;
    int deputyNum = 0;
    int eliteNum = 0;

    static AllianceRow from(const TableRecord& row)
    {
        return {.lv = row["lv"].int32(),
                .exp = row["exp"].integer(),
                .maxNum = row["maxNum"].int32(),
                .deputyNum = row["deputyNum"].int32(),
                .eliteNum = row["eliteNum"].int32()};
    }
};
