// A reward class of the alliance recharge event, found by its place in the table.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

/// What a class's threshold measures.
enum class RechargeMeasure { total = 1, members = 2 };

struct AllianceRechargeRow {
    static constexpr std::string_view table = "allianceRecharge";

    int rechargeLevel = 0;
    RechargeMeasure rewardType = RechargeMeasure::total;
    Amount rechargeMoney = 0;
    Awards rewardFormat;

    static AllianceRechargeRow from(const TableRecord& row)
    {
        return {.rechargeLevel = row["rechargeLevel"].int32(),
                .rewardType = static_cast<RechargeMeasure>(row["rewardType"].int32()),
                .rechargeMoney = row["rechargeMoney"].integer(),
                .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};
