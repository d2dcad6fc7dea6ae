// An outfit item, one obtainable form of an outfit, found by its index.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct SkinIndexRow {
    static constexpr std::string_view table = "skinIndexConfig";

    int skinIndex = 0;
    int skinID = 0;
    SharedText skinName;
    /// 0 for the permanent form.
    int expiredDays = 0;
    int sort = 0;

    static SkinIndexRow from(const TableRecord& row)
    {
        return {.skinIndex = row["skinIndex"].int32(),
                .skinID = row["skinID"].int32(),
                .skinName = row["skinName"].sharedText(),
                .expiredDays = row["expiredDays"].int32(),
                .sort = row["sort"].int32Or(0)};
    }
};
