// A servant's or a wife's outfit, found by its id.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

enum class SkinType { servant = 1, wife = 2 };

struct SkinBaseRow {
    static constexpr std::string_view table = "skinBaseConfig";

    int skinID = 0;
    SkinType skinType{};
    /// The servant or wife who wears it.
    int goalID = 0;
    SharedText skinName;
    SharedText text;
    /// For a servant the first entry holds the special book as its sub and the levels of an upgrade as its amount.
    Awards effect;
    SharedText picUrl;
    int picVer = 0;
    int sort = 0;
    int tagID = 0;

    static SkinBaseRow from(const TableRecord& row)
    {
        return {.skinID = row["skinID"].int32(),
                .skinType = static_cast<SkinType>(row["skinType"].int32()),
                .goalID = row["goalID"].int32(),
                .skinName = row["skinName"].sharedText(),
                .text = row["text"].sharedTextOr(),
                .effect = awardsFrom(row["effect"]),
                .picUrl = row["picUrl"].sharedTextOr(),
                .picVer = row["picVer"].int32Or(0),
                .sort = row["sort"].int32Or(0),
                .tagID = row["tagID"].int32Or(0)};
    }
};
