// What a ruler may demand of every subject in an edict of one kind, found by the kind.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct CountryTaskConfigRow {
    static constexpr std::string_view table = "countryTaskConfig";

    /// The amount preset in the edict's dialog, and the only one for gold.
    Amount issueFloor = 0;
    /// The resource demanded.
    AwardEntry tFormat;
    /// The amounts of the slider, in its order.
    std::vector<Amount> tProgress;

    static CountryTaskConfigRow from(const TableRecord& row)
    {
        return {.issueFloor = row["issueFloor"].integer(),
                .tFormat = AwardEntry::from(row["tFormat"]),
                .tProgress = row["tProgress"].map([](const Value& amount) { return amount.integer(); })};
    }
};
