// A level of worship in the rankings, found by its number: what a bow earns and what the one honoured says.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct RankRow {
    static constexpr std::string_view table = "rank";

    int worshipLevel = 0;
    /// Gold ingots, for a bow in a ranking of the own server.
    Amount gold = 0;
    /// Honour points, for a bow in a ranking across servers.
    Amount exp = 0;
    SharedText content;

    static RankRow from(const TableRecord& row)
    {
        return {.worshipLevel = row["worshipLevel"].int32(),
                .gold = row["gold"].integer(),
                .exp = row["exp"].integerOr(0),
                .content = row["content"].sharedTextOr()};
    }
};
