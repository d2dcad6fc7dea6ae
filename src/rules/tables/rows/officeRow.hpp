// An office of the player's career, found by its level.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct OfficeRow {
    static constexpr std::string_view table = "office";

    int officeLV = 0;
    SharedText name;
    /// The experience that this office asks for.
    Amount exp = 0;
    /// The servant who joins with it, or 0.
    int unLockServantID = 0;
    /// How many collections, and how many affairs, can wait.
    int moneyMaxTimes = 0;
    int foodMaxTimes = 0;
    int soldierMaxTimes = 0;
    int affairsMaxTimes = 0;
    Awards salaryFormat;
    /// Minutes until a search or a dig of the timed events comes back.
    int demonSpanMinutes = 0;
    int imperialSpanMinutes = 0;
    int areaDemonSpanMinutes = 0;
    int areaImperialSpanMinutes = 0;

    static OfficeRow from(const TableRecord& row)
    {
        return {.officeLV = row["officeLV"].int32(),
                .name = row["name"].sharedText(),
                .exp = row["exp"].integer(),
                .unLockServantID = row["unLockServantID"].int32Or(0),
                .moneyMaxTimes = row["moneyMaxTimes"].int32(),
                .foodMaxTimes = row["foodMaxTimes"].int32(),
                .soldierMaxTimes = row["soldierMaxTimes"].int32(),
                .affairsMaxTimes = row["affairsMaxTimes"].int32(),
                .salaryFormat = awardsFrom(row["salaryFormat"]),
                .demonSpanMinutes = row["demonSpanMinutes"].int32(),
                .imperialSpanMinutes = row["imperialSpanMinutes"].int32(),
                .areaDemonSpanMinutes = row["areaDemonSpanMinutes"].int32(),
                .areaImperialSpanMinutes = row["areaImperialSpanMinutes"].int32()};
    }
};
