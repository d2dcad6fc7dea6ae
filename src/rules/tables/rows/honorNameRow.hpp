// The name of a player's title, found by its item id. Built into the client.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct HonorNameRow {
    static constexpr std::string_view table = "honorIDName";

    int honorID = 0;
    SharedText name;

    static HonorNameRow from(const TableRecord& row)
    {
        return {.honorID = row["honorID"].int32(), .name = row["name"].sharedText()};
    }
};
