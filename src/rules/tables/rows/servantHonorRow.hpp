// A servant's title, found by its number, from 1.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct ServantHonorRow {
    static constexpr std::string_view table = "servantHonor";

    int honorID = 0;
    SharedText name;
    int maxServantLV = 0;
    int maxBookLV = 0;
    /// What the promotion to this title costs, and what it pays.
    Awards needFormat;
    Awards rewardFormat;

    static ServantHonorRow from(const TableRecord& row)
    {
        return {.honorID = row["honorID"].int32(),
                .name = row["name"].sharedText(),
                .maxServantLV = row["maxServantLV"].int32(),
                .maxBookLV = row["maxBookLV"].int32(),
                .needFormat = awardsFrom(row["needFormat"]),
                .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};
