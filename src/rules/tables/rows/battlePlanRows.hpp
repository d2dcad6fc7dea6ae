// The bags of the alliances' battles and the HP bonus of each alliance position. The weekly battle and the war each
// have a table of both, with the same columns.
#pragma once

#include "rules/allianceBattle.hpp"
#include "rules/tables/tableSchema.hpp"

namespace allianceBattle {

inline PlanRow planRowFrom(const TableRecord& row)
{
    return {.planID = row["planID"].int32(),
            .planType = row["planType"].int32Or(0),
            .value = row["value"].int32Or(0),
            .name = row["name"].sharedTextOr(),
            .propID = row["propID"].int32Or(0),
            .isShow = row["isShow"].int32Or(0) == 1};
}

/// One alliance level: the bonuses of the leader, the deputy, the elite and the member, in percent.
struct PositionAddition {
    int lv = 0;
    std::array<int, 4> addition{};

    static PositionAddition from(const TableRecord& row)
    {
        PositionAddition result{.lv = row["lv"].int32()};
        const Value& values = row["addition"];
        for (int position = 1; position <= 4; ++position)
            result.addition[position - 1] = values.at(position).int32Or(0);
        return result;
    }
};

} // namespace allianceBattle

struct NewPlanDicRow : allianceBattle::PlanRow {
    static constexpr std::string_view table = "newPlanDic";

    static NewPlanDicRow from(const TableRecord& row) { return {allianceBattle::planRowFrom(row)}; }
};

struct PlanDicRow : allianceBattle::PlanRow {
    static constexpr std::string_view table = "planDic";

    static PlanDicRow from(const TableRecord& row) { return {allianceBattle::planRowFrom(row)}; }
};

struct NewPositionAdditionDicRow : allianceBattle::PositionAddition {
    static constexpr std::string_view table = "newPositionAdditionDic";

    static NewPositionAdditionDicRow from(const TableRecord& row) { return {PositionAddition::from(row)}; }
};

struct PositionAdditionDicRow : allianceBattle::PositionAddition {
    static constexpr std::string_view table = "positionAdditionDic";

    static PositionAdditionDicRow from(const TableRecord& row) { return {PositionAddition::from(row)}; }
};
