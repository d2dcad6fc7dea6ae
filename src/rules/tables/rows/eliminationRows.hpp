// The tables of the elimination tribunal: when each elimination falls and how many it spares, and what the places of
// the alliances earn.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

/// One elimination, in table order.
struct EliminationRow {
    static constexpr std::string_view table = "jueDiYaMenTaoTaiConfig";

    /// The game time at which it takes place.
    Seconds outTime = 0;
    /// Its place threshold.
    int outNum = 0;
    /// 1: every player placed below `outNum` goes; any other kind names `outNum` players without a place.
    int outType = 0;

    static EliminationRow from(const TableRecord& row)
    {
        return {
            .outTime = row["outTime"].integer(), .outNum = row["outNum"].int32(), .outType = row["outType"].int32()};
    }
};

/// What the leader (`position` 1) or a member (4) of an alliance in the band earns.
struct AlliancePositionAward {
    int position = 0;
    Awards rewardFormat;

    static AlliancePositionAward from(const TableRecord& row)
    {
        return {.position = row["position"].int32(), .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

/// The alliance places from `min` to `max`, both included.
struct EliminationAllianceAwardRow {
    static constexpr std::string_view table = "jueDiYaMenAllianceAward";

    int min = 0;
    int max = 0;
    std::vector<AlliancePositionAward> getAllianceRankreward;

    const Awards* awardOf(int position) const
    {
        for (const AlliancePositionAward& award : getAllianceRankreward)
            if (award.position == position)
                return &award.rewardFormat;
        return nullptr;
    }

    static EliminationAllianceAwardRow from(const TableRecord& row)
    {
        return {.min = row["min"].int32(),
                .max = row["max"].int32(),
                .getAllianceRankreward = row.nested<AlliancePositionAward>("getAllianceRankreward")};
    }
};
