// A wife's title, found by its id; the last is the highest.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct WifePositionRow {
    static constexpr std::string_view table = "wifePosition";

    int positionId = 0;
    SharedText wifeTitle;
    int wifeMaxNum = 0;
    Amount needIntimacy = 0;
    Amount needCharm = 0;
    /// The bonus to her heirs' growth, in hundredths of a percent.
    int addition = 0;

    static WifePositionRow from(const TableRecord& row)
    {
        return {.positionId = row["positionId"].int32(),
                .wifeTitle = row["wifeTitle"].sharedText(),
                .wifeMaxNum = row["wifeMaxNum"].int32(),
                .needIntimacy = row["needIntimacy"].integer(),
                .needCharm = row["needCharm"].integer(),
                .addition = row["addition"].int32()};
    }
};
