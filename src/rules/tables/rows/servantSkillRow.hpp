// A servant's duel skill, found by its id.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct ServantSkillRow {
    static constexpr std::string_view table = "servantSkill";

    int skillID = 0;
    SharedText name;
    SharedText effectTxt;
    /// Percent for each level.
    double initial = 0;
    /// The n-th element is the skill experience that reaches level n.
    std::vector<Amount> expList;

    static ServantSkillRow from(const TableRecord& row)
    {
        return {.skillID = row["skillID"].int32(),
                .name = row["name"].sharedText(),
                .effectTxt = row["effectTxt"].sharedTextOr(),
                .initial = row["initial"].number(),
                .expList = row["expList"].map(&Value::integer)};
    }
};
