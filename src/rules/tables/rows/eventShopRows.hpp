// The rows of a timed event's shop: what it sells, and what its points are exchanged for. Each event's tables have
// these columns; the horse race's are `rideShop` and `rideExchange`.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

namespace eventShop {

/// Where a row is obtained.
enum class BuyType {
    here = 0,
    giftShop = 1,
    recharge = 2,
    /// Paid once, when what the player recharged during the event reaches the price's amount.
    rechargeTier = 3,
};

struct Offer {
    int buyID = 0;
    /// The first is the item that the row is named after; a pack has more.
    Awards rewardFormat;
    /// Coins or gold ingots.
    AwardEntry price;
    /// Purchases in the event; -1 for no limit.
    int limitTimes = -1;
    BuyType buyType = BuyType::here;
    /// The card's heading, where the row has one of its own.
    SharedText name;

    bool isPack() const { return rewardFormat.size() > 1; }

    static Offer from(const TableRecord& row)
    {
        const Awards gold = awardsFrom(row["gold"]);
        return {.buyID = row["buyID"].int32(),
                .rewardFormat = awardsFrom(row["rewardFormat"]),
                .price = gold.empty() ? AwardEntry{} : gold.front(),
                .limitTimes = row["limitTimes"].int32(),
                .buyType = static_cast<BuyType>(row["buyType"].int32Or(0))};
    }
};

struct Exchange {
    int exchangeID = 0;
    AwardEntry reward;
    /// The first price, in event points.
    Amount integral = 0;
    int limitTimes = 0;

    static Exchange from(const TableRecord& row)
    {
        const Awards rewards = awardsFrom(row["rewardFormat"]);
        return {.exchangeID = row["exchangeID"].int32(),
                .reward = rewards.empty() ? AwardEntry{} : rewards.front(),
                .integral = row["integral"].integer(),
                .limitTimes = row["limitTimes"].int32()};
    }
};

} // namespace eventShop

struct RideShopRow : eventShop::Offer {
    static constexpr std::string_view table = "rideShop";

    static RideShopRow from(const TableRecord& row) { return {eventShop::Offer::from(row)}; }
};

struct RideExchangeRow : eventShop::Exchange {
    static constexpr std::string_view table = "rideExchange";

    static RideExchangeRow from(const TableRecord& row) { return {eventShop::Exchange::from(row)}; }
};
