// What the gift shop sells for gold: single items, and packages of several.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct ShopOffer {
    static constexpr int unlimited = -1;

    int giftID = 0;
    Amount cost = 0;
    /// The sale window, in game time.
    Seconds startTime = 0;
    Seconds endTime = 0;
    int buyTimes = unlimited;
    /// The VIP level that it asks for.
    int vip = 0;

    bool isOnSale(Seconds now) const { return startTime <= now && now <= endTime; }
    bool isSoldOut(int bought) const { return buyTimes != unlimited && bought >= buyTimes; }

    static ShopOffer from(const TableRecord& row)
    {
        return {.giftID = row["giftID"].int32(),
                .cost = row["cost"].integer(),
                .startTime = row["startTime"].integer(),
                .endTime = row["endTime"].integer(),
                .buyTimes = row["buyTimes"].int32(),
                .vip = row["vip"].int32Or(0)};
    }
};

/// A single item. The table has no key: its order is that of the shelf.
struct GiftRow : ShopOffer {
    static constexpr std::string_view table = "gift";

    AwardEntry propFormat;

    static GiftRow from(const TableRecord& row) { return {ShopOffer::from(row), AwardEntry::from(row["propFormat"])}; }
};

/// A package, found by its id.
struct FavourableRow : ShopOffer {
    static constexpr std::string_view table = "favourable";

    SharedText name;
    Awards giftFormat;

    static FavourableRow from(const TableRecord& row)
    {
        return {ShopOffer::from(row), row["name"].sharedText(), awardsFrom(row["giftFormat"])};
    }
};
