// The horse race's tables: a horse's starting speed by office, and the four speed items.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct InitSpeedRow {
    static constexpr std::string_view table = "initSpeed";

    int officeLV = 0;
    /// Metres a second.
    double speed = 0;

    static InitSpeedRow from(const TableRecord& row)
    {
        return {.officeLV = row["officeLV"].int32(), .speed = row["speed"].number()};
    }
};

/// Found by position, from 1; the position also sets how much faster the track scrolls.
struct RidePropRow {
    static constexpr std::string_view table = "rideProp";

    int propID = 0;
    /// Metres a second, for `validSecond` seconds; then `cd` seconds until the next use.
    double speed = 0;
    int validSecond = 0;
    int cd = 0;

    static RidePropRow from(const TableRecord& row)
    {
        return {.propID = row["propID"].int32(),
                .speed = row["speed"].number(),
                .validSecond = row["validSecond"].int32(),
                .cd = row["cd"].int32()};
    }
};

/// The squads' reward bands: two rows a band, the captain's first (`positionId` 1), then the members'.
struct RideRewardTeamRow {
    static constexpr std::string_view table = "rideRewardTeam";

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
