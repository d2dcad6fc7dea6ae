// The tables of the enemy hunt: its enemies and chests, and what a kill pays.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/rows/tombRows.hpp"

/// An enemy or a chest of the hunt, by its id.
struct DemonNpcRow {
    static constexpr std::string_view table = "demonNPC";

    int npcID = 0;
    SharedText npcName;
    /// The place in the shared list, from 1.
    int infoOrder = 0;
    /// The key item of a chest; 0 for an enemy.
    int npcOpen = 0;
    /// The full health; 0 for a chest.
    Amount maxBlood = 0;
    /// What a chest holds.
    Awards boxAward;

    static DemonNpcRow from(const TableRecord& row)
    {
        return {.npcID = row["npcID"].int32(),
                .npcName = row["npcName"].sharedText(),
                .infoOrder = row["infoOrder"].int32(),
                .npcOpen = row["npcOpen"].int32Or(0),
                .maxBlood = row["maxBlood"].integerOr(0),
                .boxAward = awardsFrom(row["boxAward"])};
    }
};

/// What the killer of an enemy earns: the points first, an item third.
struct DemonKillAwardRow {
    static constexpr std::string_view table = "demonKillAward";

    int npcID = 0;
    Awards rewardFormat;

    static DemonKillAwardRow from(const TableRecord& row)
    {
        return {.npcID = row["npcID"].int32(), .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

/// The hunt's shop prices its rows as the tomb's does; its first row is the strengthening sign.
struct DemonShopRow : eventShop::Offer {
    static constexpr std::string_view table = "demonShop";
    static DemonShopRow from(const TableRecord& row) { return {ImperialShopRow::from(row)}; }
};

/// An exchange of the hunt's points, priced as the tomb's are.
struct DemonExchangeRow : eventShop::Exchange {
    static constexpr std::string_view table = "demonExchange";
    static DemonExchangeRow from(const TableRecord& row) { return {eventShop::Exchange::from(row)}; }
};

/// The cross-server hunt's enemies and chests, with the fields of the one-server hunt's.
struct AreaDemonNpcRow : DemonNpcRow {
    static constexpr std::string_view table = "areaDemonNPC";
    static AreaDemonNpcRow from(const TableRecord& row) { return {DemonNpcRow::from(row)}; }
};

struct AreaDemonKillAwardRow : DemonKillAwardRow {
    static constexpr std::string_view table = "areaDemonKillAward";
    static AreaDemonKillAwardRow from(const TableRecord& row) { return {DemonKillAwardRow::from(row)}; }
};

struct AreaDemonShopRow : DemonShopRow {
    static constexpr std::string_view table = "areaDemonShop";
    static AreaDemonShopRow from(const TableRecord& row) { return {DemonShopRow::from(row)}; }
};

struct AreaDemonExchangeRow : DemonExchangeRow {
    static constexpr std::string_view table = "areaDemonExchange";
    static AreaDemonExchangeRow from(const TableRecord& row) { return {DemonExchangeRow::from(row)}; }
};

/// What the personal places from `minRank` to `maxRank` earn in the one-server hunt.
struct DemonPerRankAwardRow : ImperialPerRankAwardRow {
    static constexpr std::string_view table = "demonPerRankAward";
    static DemonPerRankAwardRow from(const TableRecord& row) { return {ImperialPerRankAwardRow::from(row)}; }
};

/// What an alliance's places earn: its head's share and each other member's.
struct DemonAllianceAwardRow : ImperialAllianceAwardRow {
    static constexpr std::string_view table = "demonAllianceAward";
    static DemonAllianceAwardRow from(const TableRecord& row) { return {ImperialAllianceAwardRow::from(row)}; }
};
