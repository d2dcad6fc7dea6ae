// The schedules of one family of timed events, found by its group number.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct ActiveTimeDetail {
    /// The event within its group.
    int smallType = 0;
    /// When it is shown, in game time.
    Seconds shownFrom = 0;
    Seconds shownUntil = 0;
    /// When it runs.
    Seconds aStart = 0;
    Seconds aEnd = 0;
    /// The settling after `aEnd`.
    Seconds computeTime = 0;
    /// The daily playing hours, 0 to 24.
    int pStart = 0;
    int pEnd = 0;
    /// What the universal events show of themselves; the other groups leave them empty.
    SharedText name;
    SharedText plain;

    static ActiveTimeDetail from(const TableRecord& row)
    {
        return {.smallType = row["smallType"].int32(),
                .shownFrom = row["iStart"].integer(),
                .shownUntil = row["iEnd"].integer(),
                .aStart = row["aStart"].integer(),
                .aEnd = row["aEnd"].integer(),
                .computeTime = row["computeTime"].integerOr(0),
                .pStart = row["pStart"].int32Or(0),
                .pEnd = row["pEnd"].int32Or(0),
                .name = row["name"].sharedTextOr(),
                .plain = row["plain"].sharedTextOr()};
    }
};

struct ActiveTimeRow {
    static constexpr std::string_view table = "activeTime";

    int activeType = 0;
    std::vector<ActiveTimeDetail> activeDetail;

    const ActiveTimeDetail* find(int smallType) const
    {
        for (const ActiveTimeDetail& detail : activeDetail)
            if (detail.smallType == smallType)
                return &detail;
        return nullptr;
    }

    static ActiveTimeRow from(const TableRecord& row)
    {
        return {.activeType = row["activeType"].int32(), .activeDetail = row.nested<ActiveTimeDetail>("activeDetail")};
    }
};
