// A resource's name and explanation, found by its id. Built into the client.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct BaseAttrRow {
    static constexpr std::string_view table = "baseAttr";

    int id = 0;
    SharedText name;
    /// The explanation.
    SharedText centent;

    static BaseAttrRow from(const TableRecord& row)
    {
        return {.id = row["id"].int32(), .name = row["name"].sharedText(), .centent = row["centent"].sharedTextOr()};
    }
};
