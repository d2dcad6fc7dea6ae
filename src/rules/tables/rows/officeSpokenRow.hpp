// An office as a person says it, in full words: "старший чиновник четвёртого ранга". Built into the client; the
// server's table names the office in short, as a label writes it.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct OfficeSpokenRow {
    static constexpr std::string_view table = "officeSpoken";

    int officeLV = 0;
    SharedText name;

    static OfficeSpokenRow from(const TableRecord& row)
    {
        return {.officeLV = row["officeLV"].int32(), .name = row["name"].sharedText()};
    }
};
