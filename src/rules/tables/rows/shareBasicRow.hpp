// A channel's share pictures, found by the channel's number.
#pragma once

#include "rules/tables/tableSchema.hpp"

// An element of `shareConfig` below, with no `table` name because it is read from inside a
// channel's row.
struct SharePictureRow {
    int shareID = 0;
    int shareVer = 0;
    SharedText shareUrl;

    static SharePictureRow from(const TableRecord& row)
    {
        // The address is read with a fallback, the two numbers without one.
        return {.shareID = row["shareID"].int32(),
                .shareVer = row["shareVer"].int32(),
                .shareUrl = row["shareUrl"].sharedTextOr()};
    }
};

struct ShareBasicRow {
    static constexpr std::string_view table = "shareBasicConfig";

    int channelID = 0;
    std::vector<SharePictureRow> shareConfig;

    static ShareBasicRow from(const TableRecord& row)
    {
        // `nested` turns each inner record into a picture through `SharePictureRow::from`.
        return {.channelID = row["channelID"].int32(), .shareConfig = row.nested<SharePictureRow>("shareConfig")};
    }
};
