// A servant's description, found by his id. Built into the client.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct ServantInfoRow {
    static constexpr std::string_view table = "servantInfo";

    int servantID = 0;
    SharedText text;

    static ServantInfoRow from(const TableRecord& row)
    {
        return {.servantID = row["servantID"].int32(), .text = row["text"].sharedText()};
    }
};
