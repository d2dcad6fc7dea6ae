// The capital's tables: the residences and the resource points of each level, the titles, and the fight's bonuses.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"
#include "rules/tables/tableSchema.hpp"

/// One level of residences, top level first.
struct HouseConfigRow {
    static constexpr std::string_view table = "houseConfig";

    int houseLevel = 0;
    int houseNum = 0;
    /// The enthusiasm that a holder of such a residence may gather, and gains each hour.
    Amount maxEnergy = 0;
    Amount produceEnergy = 0;

    static HouseConfigRow from(const TableRecord& row)
    {
        return {.houseLevel = row["houseLevel"].int32(),
                .houseNum = row["houseNum"].int32(),
                .maxEnergy = row["maxEnergy"].integer(),
                .produceEnergy = row["produceEnergy"].integer()};
    }
};

/// One level of an institute's resource points.
struct ResConfigRow {
    int resNum = 0;
    /// From 1.
    int resLevel = 1;
    /// How long a collection runs after a capture, and how many seconds each unit takes.
    Seconds collectionSec = 0;
    Seconds resPerSec = 1;
    /// What a dispatch to such a point costs.
    Amount costEnergy = 0;

    static ResConfigRow from(const TableRecord& row)
    {
        return {.resNum = row["resNum"].int32(),
                .resLevel = row["resLevel"].int32(),
                .collectionSec = row["collectionSec"].integer(),
                .resPerSec = row["resPerSec"].integer(),
                .costEnergy = row["costEnergy"].integer()};
    }
};

/// An institute: 1 culture, 2 politics, 3 trade.
struct MultiResConfigRow {
    static constexpr std::string_view table = "multiResConfig";

    int resType = 0;
    std::vector<ResConfigRow> resConfig;

    static MultiResConfigRow from(const TableRecord& row)
    {
        return {.resType = row["resType"].int32(), .resConfig = row.nested<ResConfigRow>("resConfig")};
    }
};

/// A capital title; a higher `level` outranks a lower one in a plunder.
struct BattleHonorConfigRow {
    static constexpr std::string_view table = "battleHonorConfig";

    int honorID = 0;
    int level = 0;

    static BattleHonorConfigRow from(const TableRecord& row)
    {
        return {.honorID = row["honorID"].int32(), .level = row["level"].int32()};
    }
};

/// One level of a dispatch's bought bonus, shared by attack, critical damage and health: what raising a bonus to it
/// costs, and what a bonus at it has cost in all.
struct PropertyRow {
    static constexpr std::string_view table = "property";

    int level = 0;
    Amount addConsume = 0;
    Amount addTotalConsume = 0;

    static PropertyRow from(const TableRecord& row)
    {
        return {.level = row["level"].int32(),
                .addConsume = row["addConsume"].integer(),
                .addTotalConsume = row["addTotalConsume"].integer()};
    }
};

/// A squad contest of one institute, by its activity type.
struct BattleRankConfigRow {
    static constexpr std::string_view table = "battleRankConfig";

    int activeType = 0;
    /// The hours of the forming stage, from the contest's start.
    Seconds teamTime = 0;
    /// Only members of an alliance may form and join squads.
    bool isAli = false;
    /// The first entry's amount is the gold that a new squad costs.
    Awards createUse;
    /// The most members of a squad, its leader included.
    int limitNum = 0;

    static BattleRankConfigRow from(const TableRecord& row)
    {
        return {.activeType = row["activeType"].int32(),
                .teamTime = row["teamTime"].integer(),
                .isAli = row["isAli"].int32Or(0) == 1,
                .createUse = awardsFrom(row["createUse"]),
                .limitNum = row["limitNum"].int32()};
    }
};

/// What a place in a squad contest's personal ranking pays, by the group of servers.
struct MultiPerPositionRankAwardRow {
    static constexpr std::string_view table = "multiPerPositionRankAward";

    int areaID = 0;
    RankBands rankDetail;

    static MultiPerPositionRankAwardRow from(const TableRecord& row)
    {
        return {.areaID = row["areaID"].int32(), .rankDetail = row.nested<RankBand>("rankDetail")};
    }
};

/// A band of the squads' ranking: it comes in pairs of equal places, one for position 1 and one for the others.
struct TeamRankBand {
    int min = 0;
    int max = 0;
    Awards rewardFormat;
    int positionId = 0;

    static TeamRankBand from(const TableRecord& row)
    {
        return {.min = row["min"].int32(),
                .max = row["max"].int32(),
                .rewardFormat = awardsFrom(row["rewardFormat"]),
                .positionId = row["positionId"].int32()};
    }
};

struct MultiTeamPositionRankAwardRow {
    static constexpr std::string_view table = "multiTeamPositionRankAward";

    int areaID = 0;
    std::vector<TeamRankBand> rankDetail;

    static MultiTeamPositionRankAwardRow from(const TableRecord& row)
    {
        return {.areaID = row["areaID"].int32(), .rankDetail = row.nested<TeamRankBand>("rankDetail")};
    }
};
