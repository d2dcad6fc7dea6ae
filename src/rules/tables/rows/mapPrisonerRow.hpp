// A prisoner, found by his number.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct MapPrisonerRow {
    static constexpr std::string_view table = "mapPrisoner";
    /// The extra prisoner, who follows those of the campaign and is never finished.
    static constexpr int deadNpcID = 10;

    int prisonerID = 0;
    SharedText name;
    /// Spent by one hit.
    int needPrestige = 0;
    /// The hits that finish him.
    int maxTimes = 0;
    /// What a hit may yield.
    Awards rewardFormat;

    static MapPrisonerRow from(const TableRecord& row)
    {
        return {.prisonerID = row["prisonerID"].int32(),
                .name = row["name"].sharedText(),
                .needPrestige = row["needPrestige"].int32(),
                .maxTimes = row["maxTimes"].int32(),
                .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};
