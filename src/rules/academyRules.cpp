#include "rules/academyRules.hpp"

#include "rules/tables/rows/academyRows.hpp"
#include "rules/tables/tableSet.hpp"

namespace academy {

Amount getMinuteAward(const TableSet& tables, int officeLV)
{
    const AcademyBaseRow* row = tables.find<AcademyBaseRow>(officeLV);
    return row ? row->academyExp : 0;
}

double getStudyBonus(const TableSet& tables, int honorID, bool isCreator)
{
    double bonus = 0;
    for (const AcademyAddExpRow& row : tables.table<AcademyAddExpRow>())
        if (row.honorID == honorID)
            bonus = row.expAdd;
    return isCreator ? bonus + creatorBonus : bonus;
}

} // namespace academy
