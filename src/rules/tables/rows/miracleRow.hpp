// A kind of critical success, found by its trigger.
#pragma once

#include "rules/tables/tableSchema.hpp"

enum class MiracleTrigger { producing = 1, college, servantLevel, heirTraining, worship, wife };

struct MiracleRow {
    static constexpr std::string_view table = "miracle";

    int miracleID = 0;
    SharedText name;
    int multiple = 0;
    /// The banner's text.
    SharedText text;
    /// The word "times" in it stands for the number of miracles a day.
    SharedText explain;

    static MiracleRow from(const TableRecord& row)
    {
        return {.miracleID = row["miracleID"].int32(),
                .name = row["name"].sharedText(),
                .multiple = row["multiple"].int32(),
                .text = row["text"].sharedTextOr(),
                .explain = row["explain"].sharedTextOr()};
    }
};
