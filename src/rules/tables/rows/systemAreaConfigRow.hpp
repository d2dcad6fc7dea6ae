// The group of servers with which this one meets in a cross-server activity.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct SystemAreaConfigRow {
    static constexpr std::string_view table = "systemAreaConfig";

    int activeType = 0;
    int areaID = 0;

    static SystemAreaConfigRow from(const TableRecord& row)
    {
        return {.activeType = row["activeType"].int32(), .areaID = row["areaID"].int32()};
    }
};
