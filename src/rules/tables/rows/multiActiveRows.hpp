// The tables of the universal events. Each table has one row for each event, found by its `activeID`.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

namespace multiActive {

/// An hour of the day from which the target wears another picture.
struct HourMark {
    int hour = 0;
    int value = 0;

    static HourMark from(const Value& pair) { return {pair.at(1).int32Or(0), pair.at(2).int32Or(0)}; }
};

/// How a use of an item is played.
enum class Animation { rain = 1, pop = 2, fly = 3 };

struct AllpowerfulRow {
    static constexpr std::string_view table = "allpowerful";

    int activeID = 0;
    /// The pack of the event's pictures.
    int activityVer = 0;
    SharedText activityUrl;
    /// [1] a notice's line, with the item's name; [2] a score in a rank line; [4] said once today's hours are over.
    std::vector<SharedText> noticeTxt;
    /// The caption of the button that uses an item.
    SharedText buttionTxt;
    /// Four marks, or the usual ones when the list has another length.
    std::vector<HourMark> timeState;
    Animation animation = Animation::fly;

    /// From 1; "" where the list is short.
    std::string notice(std::size_t position) const
    {
        return position >= 1 && position <= noticeTxt.size() ? noticeTxt[position - 1].str() : std::string();
    }

    static AllpowerfulRow from(const TableRecord& row)
    {
        const int animation = row["animation"].int32Or(0);
        return {.activeID = row["activeID"].int32(),
                .activityVer = row["activityVer"].int32Or(0),
                .activityUrl = row["activityUrl"].sharedTextOr(),
                .noticeTxt = row["noticeTxt"].map([](const Value& text) { return text.sharedTextOr(); }),
                .buttionTxt = row["buttionTxt"].sharedTextOr(),
                .timeState = row["timeState"].map(&HourMark::from),
                .animation = animation == 1 || animation == 2 ? static_cast<Animation>(animation) : Animation::fly};
    }
};

/// An item that the event spends on its target.
struct EventItem {
    int propID = 0;
    /// Of one use: its damage, its event points and its score alike.
    Amount integral = 0;
    /// How many a player may keep; 0 when no limit is shown.
    int maxNum = 0;

    static EventItem from(const TableRecord& row)
    {
        return {
            .propID = row["propID"].int32(), .integral = row["integral"].integer(), .maxNum = row["maxNum"].int32Or(0)};
    }
};

struct BuyItemRow {
    static constexpr std::string_view table = "buyItem";

    int activeID = 0;
    /// In the order they are shown.
    std::vector<EventItem> buy;

    static BuyItemRow from(const TableRecord& row)
    {
        return {.activeID = row["activeID"].int32(), .buy = row.nested<EventItem>("buy")};
    }
};

struct PointsExchange {
    int exchangeID = 0;
    AwardEntry exchangeFormat;
    int limitTimes = 0;
    /// The price in event points, the same every time.
    Amount integral = 0;

    static PointsExchange from(const TableRecord& row)
    {
        return {.exchangeID = row["exchangeID"].int32(),
                .exchangeFormat = AwardEntry::from(row["exchangeFormat"]),
                .limitTimes = row["limitTimes"].int32Or(0),
                .integral = row["integral"].integer()};
    }
};

struct ExchangeItemRow {
    static constexpr std::string_view table = "exchangeItem";

    int activeID = 0;
    std::vector<PointsExchange> exchange;

    static ExchangeItemRow from(const TableRecord& row)
    {
        return {.activeID = row["activeID"].int32(), .exchange = row.nested<PointsExchange>("exchange")};
    }
};

/// A band of places. A personal band pays one list; an alliance band two, its leader's and its members'.
struct PlaceBand {
    int minRank = 0;
    int maxRank = 0;
    std::vector<Awards> sections;
};

struct PersonalBand : PlaceBand {
    static PersonalBand from(const TableRecord& row)
    {
        return {{row["minRank"].int32(), row["maxRank"].int32(), {awardsFrom(row["rewardFormat"])}}};
    }
};

struct AllianceBand : PlaceBand {
    /// Each of the two entries holds its list first.
    static AllianceBand from(const TableRecord& row)
    {
        return {{row["minRank"].int32(), row["maxRank"].int32(),
                 row["rewardFormat"].map([](const Value& entry) { return awardsFrom(entry.at(1)); })}};
    }
};

struct OnceAwardRow {
    static constexpr std::string_view table = "onceAward";

    int activeID = 0;
    std::vector<PersonalBand> rankDetail;

    static OnceAwardRow from(const TableRecord& row)
    {
        return {.activeID = row["activeID"].int32(), .rankDetail = row.nested<PersonalBand>("rankDetail")};
    }
};

struct AllianceAwardRow {
    static constexpr std::string_view table = "allianceAward";

    int activeID = 0;
    std::vector<AllianceBand> rankDetail;

    static AllianceAwardRow from(const TableRecord& row)
    {
        return {.activeID = row["activeID"].int32(), .rankDetail = row.nested<AllianceBand>("rankDetail")};
    }
};

/// What a pack offers, and its control.
enum class PackType {
    /// Bought for gold ingots.
    forGold = 1,
    /// Paid by the amount recharged during the event, once.
    forRecharge = 2,
    /// Bought for coins.
    forCoins = 3,
    /// Leads to the shop.
    toShop = 4,
    /// Leads to the recharge.
    toRecharge = 5,
};

struct Pack {
    int packID = 0;
    SharedText name;
    /// The first is the event item that the pack presents.
    Awards rewardFormat;
    /// -1 for no limit.
    int limitTimes = -1;
    Amount price = 0;
    PackType packType = PackType::forGold;

    /// What the pack costs: gold ingots or coins; nothing for the other types.
    std::optional<AwardEntry> priceEntry() const
    {
        if (packType == PackType::forGold)
            return AwardEntry::resource(Resource::gold, price);
        if (packType == PackType::forCoins)
            return AwardEntry::resource(Resource::money, price);
        return std::nullopt;
    }

    static Pack from(const TableRecord& row)
    {
        const int type = row["packType"].int32Or(1);
        return {.packID = row["packID"].int32(),
                .name = row["name"].sharedTextOr(),
                .rewardFormat = awardsFrom(row["rewardFormat"]),
                .limitTimes = row["limitTimes"].int32Or(-1),
                .price = row["price"].integerOr(0),
                .packType = type >= 1 && type <= 5 ? static_cast<PackType>(type) : PackType::toShop};
    }
};

struct NewMultiActivityRow {
    static constexpr std::string_view table = "newMultiActivity";

    int activeID = 0;
    std::vector<Pack> buyPack;

    static NewMultiActivityRow from(const TableRecord& row)
    {
        return {.activeID = row["activeID"].int32(), .buyPack = row.nested<Pack>("buyPack")};
    }
};

} // namespace multiActive
