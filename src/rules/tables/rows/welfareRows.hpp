// The welfare hub's tables: the sign-in rewards, the gifts for a first recharge and for each VIP level, and the pages
// that come in downloaded packs.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

/// One day of the sign-in run, by position.
struct SignRewardRow {
    static constexpr std::string_view table = "signReward";

    int day = 0;
    Awards rewardFormat;

    static SignRewardRow from(const TableRecord& row)
    {
        return {.day = row["day"].int32(), .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

/// The first-recharge gift has VIP level 0; each other row is the gift of its level.
struct RechargeRewardRow {
    static constexpr std::string_view table = "rechargeReward";

    int id = 0;
    int vipLV = 0;
    Awards rewardFormat;

    static RechargeRewardRow from(const TableRecord& row)
    {
        return {
            .id = row["id"].int32(), .vipLV = row["vipLV"].int32(), .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

/// A page of the hub whose pictures come in a pack.
struct WelfareConfigRow {
    static constexpr std::string_view table = "welfareConfig";

    int welfareID = 0;
    int welfareVer = 0;
    SharedText welfareUrl;
    SharedText welfareNotes;
    /// Shown, and copied by the button when there is one.
    SharedText value;
    bool isShowCopy = false;

    static WelfareConfigRow from(const TableRecord& row)
    {
        return {.welfareID = row["welfareID"].int32(),
                .welfareVer = row["welfareVer"].int32(),
                .welfareUrl = row["welfareUrl"].sharedText(),
                .welfareNotes = row["welfareNotes"].sharedTextOr(),
                .value = row["value"].sharedTextOr(),
                .isShowCopy = row["isShowCopy"].flagOr()};
    }
};
