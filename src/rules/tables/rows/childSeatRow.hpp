// The price of an heir's seat, found by the seat's number. A row is the bare price.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct ChildSeatRow {
    static constexpr std::string_view table = "childSeat";

    Amount gold = 0;

    static ChildSeatRow from(const TableRecord& row) { return {row.values().integer()}; }
};
