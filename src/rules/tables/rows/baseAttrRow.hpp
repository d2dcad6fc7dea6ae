// A resource's name and explanation, found by its id. Built into the client.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct BaseAttrRow {
    static constexpr std::string_view table = "baseAttr";

    int id = 0;
    std::string name;
    /// The explanation.
    std::string centent;

    static BaseAttrRow from(const TableRecord& row)
    {
        return {.id = row["id"].int32(), .name = row["name"].text(), .centent = row["centent"].textOr()};
    }
};
