// What a study in the academy earns, and how the titles rank in its disputes.
#pragma once

#include "rules/tables/tableSchema.hpp"

/// Found by the office level of a room's creator.
struct AcademyBaseRow {
    static constexpr std::string_view table = "academyBase";

    /// For each minute.
    Amount academyExp = 0;

    static AcademyBaseRow from(const TableRecord& row) { return {.academyExp = row["academyExp"].integer()}; }
};

/// Found by the title's id.
struct AcademyConfigRow {
    static constexpr std::string_view table = "academyConfig";

    int honorID = 0;
    /// The higher outranks the lower.
    int level = 0;

    static AcademyConfigRow from(const TableRecord& row)
    {
        return {.honorID = row["honorID"].int32(), .level = row["level"].int32()};
    }
};

struct AcademyAddExpRow {
    static constexpr std::string_view table = "academyAddExp";

    int honorID = 0;
    /// A fraction.
    double expAdd = 0;

    static AcademyAddExpRow from(const TableRecord& row)
    {
        return {.honorID = row["honorID"].int32(), .expAdd = row["expAdd"].number()};
    }
};
