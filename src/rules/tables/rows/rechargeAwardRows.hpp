// The tiers of the three recharge rewards: of the day's recharge, of the period's, and of the days with a recharge.
// Each is in table order, which is the order of its tiers.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct DayRechargeRow {
    static constexpr std::string_view table = "activityDayRecharge";

    /// Today's recharge that it needs, in gold ingots; it names the tier.
    Amount RMB = 0;
    /// Above 0: shown once the tier before it has been claimed today.
    Amount unLockRMB = 0;
    /// Listed also while the daily event is closed.
    bool isDaily = false;
    SharedText title;
    Awards rewardFormat;

    static DayRechargeRow from(const TableRecord& row)
    {
        return {.RMB = row["RMB"].integer(),
                .unLockRMB = row["unLockRMB"].integerOr(0),
                .isDaily = row["isDaily"].flagOr(),
                .title = row["title"].sharedTextOr(),
                .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

/// A rebate pays either gold ingots or a list of awards.
struct RebateRow {
    static constexpr std::string_view table = "activityRecharge";

    Amount RMB = 0;
    /// Empty when it pays `goldBack`.
    Awards rewards;
    Amount goldBack = 0;
    bool isList = false;
    Amount unLockRMB = 0;

    /// What it pays, as a list either way.
    Awards paid() const { return isList ? rewards : Awards{AwardEntry::resource(Resource::gold, goldBack)}; }

    static RebateRow from(const TableRecord& row)
    {
        const Value& gold = row["gold"];
        const bool isList = gold.isList();
        return {.RMB = row["RMB"].integer(),
                .rewards = isList ? awardsFrom(gold) : Awards{},
                .goldBack = isList ? 0 : gold.integer(),
                .isList = isList,
                .unLockRMB = row["unLockRMB"].integerOr(0)};
    }
};

struct RechargeDaysRow {
    static constexpr std::string_view table = "accumulativeRechargeConfig";

    SharedText title;
    /// The days with a recharge that it needs; it names the tier.
    int totalDay = 0;
    Awards rewardFormat;
    Amount packageValue = 0;

    static RechargeDaysRow from(const TableRecord& row)
    {
        return {.title = row["title"].sharedTextOr(),
                .totalDay = row["totalDay"].int32(),
                .rewardFormat = awardsFrom(row["rewardFormat"]),
                .packageValue = row["packageValue"].integerOr(0)};
    }
};
