// One of the alliance's landmarks, found by its id.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct FamousBuildRow {
    static constexpr std::string_view table = "famousBuild";

    int famousBuildID = 0;
    SharedText famousBuildName;
    /// The building progress that it needs, from nothing to standing.
    Amount famousBuildBlood = 0;
    /// The servants' attribute that builds it: 1 to 4, or 0 for the sum of the four.
    int famousBuildPrope = 0;
    /// The experience of each build.
    Amount famousBuildCareer = 0;
    /// The alliance's reward, claimed once per completion by the head or a deputy.
    Awards buildeAccAward;
    /// The items of the member whose build finishes it.
    Awards finallyAward;

    static FamousBuildRow from(const TableRecord& row)
    {
        return {.famousBuildID = row["famousBuildID"].int32(),
                .famousBuildName = row["famousBuildName"].sharedText(),
                .famousBuildBlood = row["famousBuildBlood"].integer(),
                .famousBuildPrope = row["famousBuildPrope"].int32(),
                .famousBuildCareer = row["famousBuildCareer"].integer(),
                .buildeAccAward = awardsFrom(row["buildeAccAward"]),
                .finallyAward = awardsFrom(row["finallyAward"])};
    }
};
