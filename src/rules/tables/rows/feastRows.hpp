// The banquets: their kinds, the ways of taking a seat, and the goods of the points shop.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

/// Found by position: row n is kind n.
struct FeastBaseRow {
    static constexpr std::string_view table = "feastBase";

    int feastType = 0;
    SharedText name;
    int seatNum = 0;
    /// From its opening.
    Seconds expiredSeconds = 0;
    Amount holdGold = 0;
    /// What the host must hold, and hosting takes.
    Awards holdFormat;

    static FeastBaseRow from(const TableRecord& row)
    {
        return {.feastType = row["feastType"].int32(),
                .name = row["name"].sharedText(),
                .seatNum = row["seatNum"].int32(),
                .expiredSeconds = row["expiredSeconds"].integer(),
                .holdGold = row["holdGold"].integer(),
                .holdFormat = awardsFrom(row["holdFormat"])};
    }
};

/// Found by position: row n is join type n.
struct FeastJoinRow {
    static constexpr std::string_view table = "feastJoin";

    int joinType = 0;
    SharedText name;
    /// Its first entry is the price of a seat.
    Awards joinFormat;
    /// What one guest of this type does to the banquet's score; below 0 for sabotage.
    Amount holdScore = 0;
    /// What the host gives the guest back.
    Awards joinRewardFormat;

    static FeastJoinRow from(const TableRecord& row)
    {
        return {.joinType = row["joinType"].int32(),
                .name = row["name"].sharedText(),
                .joinFormat = awardsFrom(row["joinFormat"]),
                .holdScore = row["holdScore"].integer(),
                .joinRewardFormat = awardsFrom(row["joinRewardFormat"])};
    }
};

struct FeastExchangeRow {
    static constexpr std::string_view table = "feastExchangeDic";

    int exchangeID = 0;
    /// Its first entry is the goods.
    Awards exchangeFormat;
    /// The amount of its first entry is the full price in banquet points.
    Awards costFormat;

    static FeastExchangeRow from(const TableRecord& row)
    {
        return {.exchangeID = row["exchangeID"].int32(),
                .exchangeFormat = awardsFrom(row["exchangeFormat"]),
                .costFormat = awardsFrom(row["costFormat"])};
    }
};
