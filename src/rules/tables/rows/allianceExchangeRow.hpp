// An offer of an alliance's shop, bought with a member's contribution, found by its id.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct AllianceExchangeRow {
    static constexpr std::string_view table = "allianceExchange";

    int exchangeID = 0;
    /// The alliance level at which it is sold.
    int lv = 0;
    /// The price, in spendable contribution.
    Amount contribution = 0;
    AwardEntry rewardFormat;
    /// Exchanges a week.
    int limitTimes = 0;

    static AllianceExchangeRow from(const TableRecord& row)
    {
        return {.exchangeID = row["exchangeID"].int32(),
                .lv = row["lv"].int32(),
                .contribution = row["contribution"].integer(),
                .rewardFormat = AwardEntry::from(row["rewardFormat"]),
                .limitTimes = row["limitTimes"].int32()};
    }
};
