// A servant's battle cries, found by his id.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct ServantChatRow {
    static constexpr std::string_view table = "servantChat";

    int servantID = 0;
    std::vector<SharedText> content;

    static ServantChatRow from(const TableRecord& row)
    {
        return {.servantID = row["servantID"].int32(), .content = row["content"].map(&Value::sharedText)};
    }
};
