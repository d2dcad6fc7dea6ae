// A player's robe or head whose picture is downloaded, found by its id.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct MultiClothRow {
    static constexpr std::string_view table = "newMultiCloth";

    int clothID = 0;
    /// 1 a robe, otherwise a head.
    int clothType = 0;
    int clothVer = 0;
    SharedText clothUrl;

    static MultiClothRow from(const TableRecord& row)
    {
        return {.clothID = row["clothID"].int32(),
                .clothType = row["clothType"].int32(),
                .clothVer = row["clothVer"].int32(),
                .clothUrl = row["clothUrl"].sharedTextOr()};
    }
};
