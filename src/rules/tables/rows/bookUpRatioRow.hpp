// The chance that a specialty item raises a book, found by the book's stars. Built into the client.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct BookUpRatioRow {
    static constexpr std::string_view table = "bookUpRatio";

    int star = 0;
    /// In percent.
    int upRatio = 0;

    static BookUpRatioRow from(const TableRecord& row)
    {
        return {.star = row["star"].int32(), .upRatio = row["upRatio"].int32()};
    }
};
