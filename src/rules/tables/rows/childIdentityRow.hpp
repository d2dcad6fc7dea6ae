// A degree of the adulthood exam, found by its id.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct ChildIdentityRow {
    static constexpr std::string_view table = "childIdentity";

    int identityID = 0;
    /// The band of total attributes that earns it.
    Amount min = 0;
    Amount max = 0;
    /// The dowry, in gold or in items.
    Amount marryGold = 0;
    Awards marryFormat;
    Awards marryRewardFormat;

    static ChildIdentityRow from(const TableRecord& row)
    {
        return {.identityID = row["identityID"].int32(),
                .min = row["min"].integer(),
                .max = row["max"].integer(),
                .marryGold = row["marryGold"].integer(),
                .marryFormat = awardsFrom(row["marryFormat"]),
                .marryRewardFormat = awardsFrom(row["marryRewardFormat"])};
    }
};
