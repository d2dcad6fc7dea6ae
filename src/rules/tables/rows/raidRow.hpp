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

/// One wave of the army, by its number from 1; the rows are the waves of a day.
struct LegionRow {
    static constexpr std::string_view table = "legion";

    /// The wave's full health.
    Amount power = 0;
    std::string name;

    static LegionRow from(const TableRecord& row)
    {
        return {.power = row["power"].integer(), .name = row["name"].text()};
    }
};
