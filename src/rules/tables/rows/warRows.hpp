// The tables of the alliance war: its rounds, its base figures, the rank rewards and the points exchange.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

/// One round of the war. Rounds are numbered 1, 2, 3 … in time order, the qualifiers first.
struct WarRoundRow {
    static constexpr std::string_view table = "warConfig";

    int warID = 0;
    /// 1 a qualifier round, 2 a playoff round; any other kind is not played.
    int raceType = 0;
    /// When its battles are fought, in game time.
    Seconds raceTime = 0;

    static WarRoundRow from(const TableRecord& row)
    {
        return {
            .warID = row["warID"].int32(), .raceType = row["raceType"].int32(), .raceTime = row["raceTime"].integer()};
    }
};

/// One figure of the war's base table, which is read by position: the worship price in gold, the dispatch lock in
/// minutes and the playoff size.
struct WarBaseRow {
    static constexpr std::string_view table = "warBaseConfig";

    Amount value = 0;

    static WarBaseRow from(const TableRecord& row) { return {.value = row["value"].integer()}; }
};

/// What a band pays one position: 1 the alliance's head, 2 every other member.
struct WarBandReward {
    int position = 0;
    Awards reward;

    static WarBandReward from(const TableRecord& row)
    {
        return {.position = row["position"].int32(), .reward = awardsFrom(row["reward"])};
    }
};

/// The ranks from `min` to `max`, both included, and what each of them earns: the head's first.
struct WarAwardBand {
    int min = 0;
    int max = 0;
    std::vector<WarBandReward> reward2;

    static WarAwardBand from(const TableRecord& row)
    {
        return {.min = row["min"].int32(), .max = row["max"].int32(), .reward2 = row.nested<WarBandReward>("reward2")};
    }
};

/// Row 1 the qualifier rewards, row 2 the final rewards.
struct WarAllianceAwardRow {
    static constexpr std::string_view table = "warAllianceAward";

    int rankType = 0;
    std::vector<WarAwardBand> reward1;

    static WarAllianceAwardRow from(const TableRecord& row)
    {
        return {.rankType = row["rankType"].int32(), .reward1 = row.nested<WarAwardBand>("reward1")};
    }
};

struct WarExchangeRow {
    static constexpr std::string_view table = "warExchange";

    int exchangeID = 0;
    Awards rewardFormat;
    /// The price of the first exchange, in event points.
    Amount integral = 0;
    int limitTimes = 0;

    static WarExchangeRow from(const TableRecord& row)
    {
        return {.exchangeID = row["exchangeID"].int32(),
                .rewardFormat = awardsFrom(row["rewardFormat"]),
                .integral = row["integral"].integer(),
                .limitTimes = row["limitTimes"].int32()};
    }
};
