// The server's copy of a fixed halo's bonuses, found by its number.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct FixedHaloRow {
    static constexpr std::string_view table = "fixedHaloConfig";

    int haloID = 0;
    /// Percentages, by the number of servants of the set that are owned.
    std::vector<double> haloData;

    static FixedHaloRow from(const TableRecord& row)
    {
        return {.haloID = row["haloID"].int32(), .haloData = row["haloData"].map(&Value::number)};
    }
};
