// The tables of the cross-server events: which servers meet in one, and what its two rankings pay.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

/// Found by the event's activity type.
struct MultiAreaConfigRow {
    static constexpr std::string_view table = "multiAreaConfig";

    /// The group of servers, and the key of its award tables.
    int areaID = 0;
    std::vector<int> areaList;

    static MultiAreaConfigRow from(const TableRecord& row)
    {
        return {.areaID = row["areaID"].int32(), .areaList = row["areaList"].map(&Value::int32)};
    }
};

/// What the places from `min` to `max`, both included, earn.
struct RankBand {
    int min = 0;
    int max = 0;
    Awards rewardFormat;

    static RankBand from(const TableRecord& row)
    {
        return {.min = row["min"].int32(), .max = row["max"].int32(), .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};
using RankBands = std::vector<RankBand>;

struct MultiAreaRankAwardRow {
    static constexpr std::string_view table = "multiAreaRankAward";

    RankBands rankDetail;

    static MultiAreaRankAwardRow from(const TableRecord& row) { return {row.nested<RankBand>("rankDetail")}; }
};

struct MultiPerRankAwardRow {
    static constexpr std::string_view table = "multiPerRankAward";

    RankBands rankDetail;

    static MultiPerRankAwardRow from(const TableRecord& row) { return {row.nested<RankBand>("rankDetail")}; }
};
