// An enemy of the campaign or the expedition, found by its position, which is its id.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct MapNpcRow {
    static constexpr std::string_view table = "mapNPC";

    int npcID = 0;
    SharedText name;
    int npcType = 0;

    static MapNpcRow from(const TableRecord& row)
    {
        return {.npcID = row["npcID"].int32(), .name = row["name"].sharedText(), .npcType = row["npcType"].int32Or(0)};
    }
};
