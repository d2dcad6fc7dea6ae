// The name of a servant's strong side; the first four are the attributes.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct SpecialtyRow {
    static constexpr std::string_view table = "specialty";

    int specialtyID = 0;
    SharedText name;

    static SpecialtyRow from(const TableRecord& row)
    {
        return {.specialtyID = row["specialtyID"].int32(), .name = row["name"].sharedText()};
    }
};
