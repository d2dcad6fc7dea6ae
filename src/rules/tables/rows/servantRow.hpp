// A servant as he is before any training, found by his id.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct StartingSkill {
    int skillID = 0;
    int skillLV = 0;

    static StartingSkill from(const Value& row) { return {.skillID = row.at(1).int32(), .skillLV = row.at(2).int32()}; }
};

struct ServantRow {
    static constexpr std::string_view table = "servants";

    int servantID = 0;
    SharedText name;
    /// A row of `specialty`: an attribute, or a mix of them.
    int specialtyID = 0;
    /// Servants of some types form a set with a common bonus.
    int servantType = 0;
    int sort = 0;
    /// Book ids, in groups.
    std::vector<std::vector<int>> books;
    Awards unLockFormat;
    std::vector<StartingSkill> skills;
    std::vector<int> halo;
    /// His row of `fixedHaloConfig`, or 0.
    int haloNoUpdate = 0;
    std::vector<SharedText> channels;

    static ServantRow from(const TableRecord& row)
    {
        return {.servantID = row["servantID"].int32(),
                .name = row["name"].sharedText(),
                .specialtyID = row["specialtyID"].int32(),
                .servantType = row["servantType"].int32(),
                .sort = row["sort"].int32(),
                .books = row["books"].map([](const Value& group) { return group.map(&Value::int32); }),
                .unLockFormat = awardsFrom(row["unLockFormat"]),
                .skills = row["skills"].map(StartingSkill::from),
                .halo = row["halo"].map(&Value::int32),
                .haloNoUpdate = row["haloNoUpdate"].int32Or(0),
                .channels = row["channels"].map(&Value::sharedText)};
    }
};
