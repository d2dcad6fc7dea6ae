// A page of help, found by its number. Built into the client.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct RuleLine {
    std::string title;
    /// The table may split it into up to three pieces.
    std::string text;

    static RuleLine from(const Value& row)
    {
        return {.title = row.at(1).textOr(), .text = row.at(2).textOr() + row.at(3).textOr() + row.at(4).textOr()};
    }
};

struct SystemRulesRow {
    static constexpr std::string_view table = "systemRules";

    int id = 0;
    std::vector<RuleLine> lines;

    static SystemRulesRow from(const TableRecord& row)
    {
        return {.id = row["id"].int32(), .lines = row["lines"].map(RuleLine::from)};
    }
};
