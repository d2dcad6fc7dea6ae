// What the rank events of the own server pay, band by band: a list per band for a player, and for an alliance a list
// for each position in it.
#pragma once

#include "rules/tables/rows/multiAreaRows.hpp"

struct RankGrowthRow {
    static constexpr std::string_view table = "rankGrowth";

    int rankType = 0;
    /// The best band first; the last band's `max` is the number of rewarded places.
    RankBands rankDetail;

    static RankGrowthRow from(const TableRecord& row)
    {
        return {.rankType = row["rankType"].int32(), .rankDetail = row.nested<RankBand>("rankDetail")};
    }
};

struct AlliancePositionReward {
    /// Of the alliance position table: 1 the head, 4 a plain member.
    int position = 0;
    Awards rewardFormat;

    static AlliancePositionReward from(const TableRecord& row)
    {
        return {.position = row["position"].int32(), .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

struct AllianceRankBand {
    int min = 0;
    int max = 0;
    std::vector<AlliancePositionReward> getAllianceRankreward;

    /// Empty for a position that the band does not pay.
    const Awards& rewardOf(int position) const
    {
        static const Awards none;
        for (const AlliancePositionReward& reward : getAllianceRankreward)
            if (reward.position == position)
                return reward.rewardFormat;
        return none;
    }

    static AllianceRankBand from(const TableRecord& row)
    {
        return {.min = row["min"].int32(),
                .max = row["max"].int32(),
                .getAllianceRankreward = row.nested<AlliancePositionReward>("getAllianceRankreward")};
    }
};

struct RankGrowth2Row {
    static constexpr std::string_view table = "rankGrowth2";

    int rankType = 0;
    std::vector<AllianceRankBand> rankDetail;

    static RankGrowth2Row from(const TableRecord& row)
    {
        return {.rankType = row["rankType"].int32(), .rankDetail = row.nested<AllianceRankBand>("rankDetail")};
    }
};
