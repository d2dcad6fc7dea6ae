// The raid's two daily windows: that of the army, then that of its leader.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct RaidRow {
    static constexpr std::string_view table = "raid";

    /// Whole hours of the game day, 0 to 24.
    int pStart = 0;
    int pEnd = 0;

    static RaidRow from(const TableRecord& row)
    {
        return {.pStart = row["pStart"].int32(), .pEnd = row["pEnd"].int32()};
    }
};
