// The scenes of town outings, found by the kind of event.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct FindScene {
    int place = 0;
    /// Who is met: a wife's id, or a townsperson's number.
    int name = 0;
    /// The story; for a wife, until she is won and after that.
    SharedText bMarry;
    SharedText aMarry;

    static FindScene from(const TableRecord& row)
    {
        return {.place = row["place"].int32(),
                .name = row["name"].int32(),
                .bMarry = row["bMarry"].sharedText(),
                .aMarry = row["aMarry"].sharedTextOr()};
    }
};

struct FindTypeRow {
    static constexpr std::string_view table = "findType";

    std::vector<FindScene> scenes;

    static FindTypeRow from(const TableRecord& row) { return {row.nested<FindScene>("scenes")}; }
};
