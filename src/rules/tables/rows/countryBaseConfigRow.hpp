// One setting of the players' states, found by its position.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct CountryBaseConfigRow {
    static constexpr std::string_view table = "countryBaseConfig";

    /// A number or a text.
    Value value;

    static CountryBaseConfigRow from(const TableRecord& row) { return {row.values()}; }
};
