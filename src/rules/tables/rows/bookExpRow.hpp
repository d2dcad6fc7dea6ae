// The book experience that one level of a book costs, found by the book's stars.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct BookExpRow {
    static constexpr std::string_view table = "bookExp";

    int star = 0;
    Amount exp = 0;

    static BookExpRow from(const TableRecord& row)
    {
        return {.star = row["star"].int32(), .exp = row["exp"].integer()};
    }
};
