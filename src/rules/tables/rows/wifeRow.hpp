// A wife as she is when she joins the household, found by her id.
#pragma once

#include "rules/tables/tableSchema.hpp"

struct WifeSkillEffect {
    /// Only kind 1, a bonus to a servant, changes attributes.
    int kind = 0;
    int servantID = 0;
    /// 1 to 4 one attribute, 5 all four, 6 to 11 the pairs in order.
    int attributeSet = 0;
    bool isPercent = false;
    double perLevel = 0;

    static WifeSkillEffect from(const Value& row)
    {
        return {.kind = row.at(1).int32Or(0),
                .servantID = row.at(2).int32Or(0),
                .attributeSet = row.at(3).int32Or(0),
                .isPercent = row.at(4).int32Or(0) == 2,
                .perLevel = row.at(6).numberOr(0)};
    }
};

struct WifeSkillRow {
    /// The favour from which it acts.
    Amount favor = 0;
    SharedText name;
    WifeSkillEffect effectFormat;
    int maxLV = 0;
    int skillID = 0;
    /// Its row of `wifeSkillExp`.
    int skillType = 0;
    /// Positions of her skills that must be at their top level. If there are any, favour does not count.
    std::vector<int> unLockTable;

    static WifeSkillRow from(const TableRecord& row)
    {
        return {.favor = row["favor"].integer(),
                .name = row["name"].sharedText(),
                .effectFormat = WifeSkillEffect::from(row["effectFormat"]),
                .maxLV = row["maxLV"].int32(),
                .skillID = row["skillID"].int32(),
                .skillType = row["skillType"].int32(),
                .unLockTable = row["unLockTable"].map(&Value::int32)};
    }
};

struct WifeRow {
    static constexpr std::string_view table = "wife";

    int wifeID = 0;
    SharedText name;
    Amount favor = 0;
    SharedText info;
    /// How she is won.
    SharedText unLock;
    SharedText sIdentity;
    std::vector<WifeSkillRow> skill;
    int place = 0;
    Amount charm = 0;

    static WifeRow from(const TableRecord& row)
    {
        return {.wifeID = row["wifeID"].int32(),
                .name = row["name"].sharedText(),
                .favor = row["favor"].integer(),
                .info = row["info"].sharedTextOr(),
                .unLock = row["unLock"].sharedTextOr(),
                .sIdentity = row["sIdentity"].sharedTextOr(),
                .skill = row.nested<WifeSkillRow>("skill"),
                .place = row["place"].int32(),
                .charm = row["charm"].integer()};
    }
};
