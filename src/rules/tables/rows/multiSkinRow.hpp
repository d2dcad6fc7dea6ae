// An outfit whose pictures are downloaded as a pack, found by its id.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct MultiSkinRow {
    static constexpr std::string_view table = "newMultiSkin";

    int skinID = 0;
    int skinVer = 0;
    SharedText skinNewUrl;

    static MultiSkinRow from(const TableRecord& row)
    {
        return {.skinID = row["skinID"].int32(),
                .skinVer = row["skinVer"].int32(),
                .skinNewUrl = row["skinNewUrl"].sharedTextOr()};
    }
};
