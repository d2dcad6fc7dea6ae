// What the horse race's squads earn by place: two rows a band, one for each role in the squad.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct RideRewardTeamRow {
    static constexpr std::string_view table = "rideRewardTeam";

    /// 1 for the row shown first in its band.
    int positionId = 0;
    int minRank = 0;
    int maxRank = 0;
    Awards rewardFormat;

    static RideRewardTeamRow from(const TableRecord& row)
    {
        return {.positionId = row["positionId"].int32(),
                .minRank = row["minRank"].int32(),
                .maxRank = row["maxRank"].int32(),
                .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};
