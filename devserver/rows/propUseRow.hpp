// What using or giving one item yields, found by the item's id. Only the server has this table.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

namespace server {

/// Whose id replaces the 0 in the item's awards to a servant or a wife.
enum class PropTarget { none, chosenServant, chosenWife, randomServant, randomWife };

struct WeightedAward {
    int weight = 0;
    AwardEntry award;

    static WeightedAward from(const Value& row) { return {row.at(1).int32(), AwardEntry::from(row.at(2))}; }
};

struct PropUseRow {
    static constexpr std::string_view table = "propUse";

    int propID = 0;
    PropTarget target = PropTarget::none;
    /// Each use yields all of `awards` and one of `oneOf`.
    Awards awards;
    std::vector<WeightedAward> oneOf;

    static PropUseRow from(const TableRecord& row)
    {
        return {.propID = row["propID"].int32(),
                .target = static_cast<PropTarget>(row["target"].int32()),
                .awards = awardsFrom(row["awards"]),
                .oneOf = row["oneOf"].map(WeightedAward::from)};
    }
};

} // namespace server
