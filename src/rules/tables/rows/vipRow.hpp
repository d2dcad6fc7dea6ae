// The privileges of a VIP level, found by the level, from 0.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct VipRow {
    static constexpr std::string_view table = "vip";

    int vipLV = 0;
    /// The total recharge that earns the level.
    Amount minRMB = 0;
    Amount minGold = 0;
    double childProperty = 0;
    /// The caps of town outings, dates and heir training.
    int physical = 0;
    int energy = 0;
    int freeLuck = 0;
    int vitality = 0;
    /// Miracles a day.
    int miracle = 0;
    bool openSkipPoint = false;

    static VipRow from(const TableRecord& row)
    {
        return {.vipLV = row["vipLV"].int32(),
                .minRMB = row["minRMB"].integer(),
                .minGold = row["minGold"].integer(),
                .childProperty = row["childProperty"].number(),
                .physical = row["physical"].int32(),
                .energy = row["energy"].int32(),
                .freeLuck = row["freeLuck"].int32(),
                .vitality = row["vitality"].int32(),
                .miracle = row["miracle"].int32(),
                .openSkipPoint = row["openSkipPoint"].flagOr()};
    }
};
