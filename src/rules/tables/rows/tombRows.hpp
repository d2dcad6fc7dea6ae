// The tables of the tomb excavation, one set for the tomb of one server and one for the tomb across servers: its
// enemies and chests, its shop, its exchange and the rewards of its one-server rankings.
#pragma once

#include "rules/tables/rows/eventShopRows.hpp"

/// An enemy or a chest of a tomb, by its id.
struct TombNpc {
    int npcID = 0;
    SharedText npcName;
    /// The full health; 0 for a chest.
    Amount maxBlood = 0;
    /// The score and the event points of the kill.
    Amount struckScore = 0;
    /// The killer's award.
    Awards struckAward;
    /// The key of a chest.
    int userProp = 0;

    bool isChest() const { return maxBlood == 0; }

    static TombNpc from(const TableRecord& row)
    {
        return {.npcID = row["npcID"].int32(),
                .npcName = row["npcName"].sharedText(),
                .maxBlood = row["maxBlood"].integer(),
                .struckScore = row["struckScore"].integerOr(0),
                .struckAward = awardsFrom(row["struckAward"]),
                .userProp = row["userProp"].int32Or(0)};
    }
};

struct ImperialConfigRow : TombNpc {
    static constexpr std::string_view table = "imperialConfig";
    static ImperialConfigRow from(const TableRecord& row) { return {TombNpc::from(row)}; }
};
struct AreaImperialConfigRow : TombNpc {
    static constexpr std::string_view table = "areaImperialConfig";
    static AreaImperialConfigRow from(const TableRecord& row) { return {TombNpc::from(row)}; }
};

/// The one-server shop prices its rows as awards, like every event's shop.
struct ImperialShopRow : eventShop::Offer {
    static constexpr std::string_view table = "imperialShop";
    static ImperialShopRow from(const TableRecord& row)
    {
        const Awards gold = awardsFrom(row["gold"]);
        return {{.buyID = row["buyID"].int32(),
                 .rewardFormat = awardsFrom(row["rewardFormat"]),
                 .price = gold.empty() ? AwardEntry::resource(Resource::gold, 0) : gold.front(),
                 .limitTimes = row["limitTimes"].int32()}};
    }
};
/// The cross-server shop prices its rows as a number of gold ingots.
struct AreaImperialShopRow : eventShop::Offer {
    static constexpr std::string_view table = "areaImperialShop";
    static AreaImperialShopRow from(const TableRecord& row)
    {
        return {{.buyID = row["buyID"].int32(),
                 .rewardFormat = awardsFrom(row["rewardFormat"]),
                 .price = AwardEntry::resource(Resource::gold, row["gold"].integer()),
                 .limitTimes = row["limitTimes"].int32()}};
    }
};

struct ImperialExchangeRow : eventShop::Exchange {
    static constexpr std::string_view table = "imperialExchange";
    static ImperialExchangeRow from(const TableRecord& row) { return {eventShop::Exchange::from(row)}; }
};
struct AreaImperialExchangeRow : eventShop::Exchange {
    static constexpr std::string_view table = "areaImperialExchange";
    static AreaImperialExchangeRow from(const TableRecord& row) { return {eventShop::Exchange::from(row)}; }
};

/// What the personal places from `minRank` to `maxRank` earn in the one-server tomb.
struct ImperialPerRankAwardRow {
    static constexpr std::string_view table = "imperialPerRankAward";

    int minRank = 0;
    int maxRank = 0;
    Awards rewardFormat;

    static ImperialPerRankAwardRow from(const TableRecord& row)
    {
        return {.minRank = row["minRank"].int32(),
                .maxRank = row["maxRank"].int32(),
                .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

/// An alliance's places pay two lists: the head's, then every other member's.
struct ImperialAllianceAwardRow {
    static constexpr std::string_view table = "imperialAllianceAward";

    int minRank = 0;
    int maxRank = 0;
    Awards head;
    Awards members;

    static ImperialAllianceAwardRow from(const TableRecord& row)
    {
        const Value& lists = row["rewardFormat"];
        return {.minRank = row["minRank"].int32(),
                .maxRank = row["maxRank"].int32(),
                .head = awardsFrom(lists.at(1).at(1)),
                .members = awardsFrom(lists.at(2).at(1))};
    }
};
