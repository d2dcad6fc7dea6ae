// The item that raises the books of an attribute, found by the attribute. Built into the client.
#pragma once

#include "rules/attribute.hpp"
#include "rules/tables/tableSchema.hpp"

struct BookStrongPropRow {
    static constexpr std::string_view table = "bookStrongProps";

    Attribute specialtyID = Attribute::force;
    int propID = 0;

    static BookStrongPropRow from(const TableRecord& row)
    {
        return {.specialtyID = static_cast<Attribute>(row["specialtyID"].int32()), .propID = row["propID"].int32()};
    }
};
