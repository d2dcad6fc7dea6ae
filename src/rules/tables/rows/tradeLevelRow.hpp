// A post of the trade route, found by its position, which is its number.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct TradeLevelRow {
    static constexpr std::string_view table = "tradeLevel";

    int levelNum = 0;
    SharedText levelName;
    int imageID = 0;
    Amount money = 0;
    Amount brains = 0;

    static TradeLevelRow from(const TableRecord& row)
    {
        return {.levelNum = row["levelNum"].int32(),
                .levelName = row["levelName"].sharedText(),
                .imageID = row["imageID"].int32(),
                .money = row["money"].integer(),
                .brains = row["brains"].integer()};
    }
};
