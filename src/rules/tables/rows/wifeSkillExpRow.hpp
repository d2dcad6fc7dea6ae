// The prices of a wife's skill levels, found by the skill's type.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct WifeSkillExpRow {
    static constexpr std::string_view table = "wifeSkillExp";

    /// The wife experience of each level, from level 1.
    std::vector<Amount> exp;

    static WifeSkillExpRow from(const TableRecord& row)
    {
        return {.exp = row.values().map([](const Value& level) { return level.at(2).integer(); })};
    }
};
