/*
 * Ranks two rivals for a seat and works out what a study earns, from the tables and the arguments
 * alone. rankObstacle says whether a dispute may start, and compareRanks weighs the same title and
 * office, then experience.
 */
#include "rules/academyRules.hpp"

#include "rules/tables/rows/academyRows.hpp"
#include "rules/tables/tableSet.hpp"

namespace academy {

Amount getMinuteAward(const TableSet& tables, int officeLV)
{
    const AcademyBaseRow* row = tables.find<AcademyBaseRow>(officeLV);
    return row ? row->academyExp : 0;
}

int getTitleLevel(const TableSet& tables, int honorID)
{
    // Ids of 0 or below skip the lookup and count as unranked.
    const AcademyConfigRow* row = honorID > 0 ? tables.find<AcademyConfigRow>(honorID) : nullptr;
    return row ? row->level : 0;
}

RobState rankObstacle(const Rank& challenger, const Rank& holder, Rule rule)
{
    // Unequal titles settle it before offices are looked at: title 3 may challenge title 2 even
    // from a lower office.
    if (rule == Rule::titles && challenger.titleLevel != holder.titleLevel)
        return challenger.titleLevel > holder.titleLevel ? RobState::none : RobState::higherTitle;
    return challenger.officeLV >= holder.officeLV ? RobState::none : RobState::higherOffice;
}

int compareRanks(const Rank& challenger, const Rank& holder, Rule rule)
{
    const auto order = [](auto ours, auto theirs) { return ours < theirs ? -1 : ours > theirs ? 1 : 0; };
    if (rule == Rule::titles && challenger.titleLevel != holder.titleLevel)
        return order(challenger.titleLevel, holder.titleLevel);
    if (challenger.officeLV != holder.officeLV)
        return order(challenger.officeLV, holder.officeLV);
    return order(challenger.exp, holder.exp);
}

double getStudyBonus(const TableSet& tables, int honorID, bool isCreator)
{
    double bonus = 0;
    // The loop does not stop at a match, so the last row for a title counts; a title without a row
    // adds 0.
    for (const AcademyAddExpRow& row : tables.table<AcademyAddExpRow>())
        if (row.honorID == honorID)
            bonus = row.expAdd;
    return isCreator ? bonus + creatorBonus : bonus;
}

} // namespace academy
