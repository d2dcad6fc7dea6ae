// A book, one of a servant's abilities, found by its id.
#pragma once

#include "rules/attribute.hpp"
#include "rules/tables/tableSchema.hpp"

struct BookRow {
    static constexpr std::string_view table = "books";

    int bookID = 0;
    SharedText name;
    Attribute specialtyID = Attribute::force;
    int star = 0;
    /// Points of the attribute for each level.
    int aptitude = 0;
    SharedText content;

    static BookRow from(const TableRecord& row)
    {
        return {.bookID = row["bookID"].int32(),
                .name = row["name"].sharedText(),
                .specialtyID = static_cast<Attribute>(row["specialtyID"].int32()),
                .star = row["star"].int32(),
                .aptitude = row["aptitude"].int32(),
                .content = row["content"].sharedTextOr()};
    }
};
