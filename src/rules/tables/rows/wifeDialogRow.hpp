// What a wife says when she is visited, found by her id. Built into the client.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct WifeDialogRow {
    static constexpr std::string_view table = "tDialogTexts";

    int wifeID = 0;
    std::vector<SharedText> lines;

    static WifeDialogRow from(const TableRecord& row)
    {
        return {.wifeID = row["wifeID"].int32(), .lines = row["lines"].map(&Value::sharedText)};
    }
};
