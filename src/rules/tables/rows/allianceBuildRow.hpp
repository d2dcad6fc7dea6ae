// A kind of daily construction of an alliance, found by its place in the table.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct AllianceBuildRow {
    static constexpr std::string_view table = "allianceBuild";

    SharedText buildName;
    /// The first kinds are paid in gold, the others with an item.
    AwardEntry costFormat;
    Awards rewardFormat;

    static AllianceBuildRow from(const TableRecord& row)
    {
        return {.buildName = row["buildName"].sharedText(),
                .costFormat = AwardEntry::from(row["costFormat"]),
                .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};
