// A level of the academy, found by the level.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct AcademyLvRow {
    static constexpr std::string_view table = "academyLv";

    int academyLv = 0;
    Amount academyExp = 0;
    /// The id of the first entry is the book that gains a level.
    Awards rewardFormat;

    static AcademyLvRow from(const TableRecord& row)
    {
        return {.academyLv = row["academyLv"].int32(),
                .academyExp = row["academyExp"].integer(),
                .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};
