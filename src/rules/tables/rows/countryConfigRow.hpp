// A kind of bonus that a player's state can buy, found by its kind.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct CountryWelfareLevel {
    int lv = 0;
    /// A fraction, or gold for the salary bonus.
    double value = 0;
    /// In state wealth.
    Amount cost = 0;
    /// The servant whom it strengthens, or 0.
    int servantID = 0;

    static CountryWelfareLevel from(const Value& row)
    {
        return {.lv = row.at(1).int32Or(0),
                .value = row.at(2).number(),
                .cost = row.at(3).integer(),
                .servantID = row.at(4).int32Or(0)};
    }
};

struct CountryConfigRow {
    static constexpr std::string_view table = "countryConfig";

    int id = 0;
    /// From level 1.
    std::vector<CountryWelfareLevel> welfareLevels;

    static CountryConfigRow from(const TableRecord& row)
    {
        return {.id = row["id"].int32(), .welfareLevels = row["tWelfareConsume"].map(CountryWelfareLevel::from)};
    }
};
