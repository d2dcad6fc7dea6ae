/*
 * Picks the pair of tables that belongs to a variant and turns their rows into the battle's own
 * types. Every variant other than `war` reads the `New` tables.
 */
#include "rules/allianceBattleTables.hpp"

#include "rules/tables/rows/battlePlanRows.hpp"
#include "rules/tables/tableSet.hpp"

namespace allianceBattle {
namespace {

template <class Row>
std::vector<PlanRow> plansOf(const TableSet& tables)
{
    std::vector<PlanRow> rows;
    // Table order is kept, because a bag's number is its place in this list.
    for (const Row& row : tables.table<Row>())
        rows.push_back(row);
    return rows;
}

template <class Row>
PositionBonus positionsOf(const TableSet& tables)
{
    PositionBonus bonus;
    for (const Row& row : tables.table<Row>())
        bonus.set(row.lv, row.addition);
    return bonus;
}

} // namespace

std::vector<PlanRow> planRowsOf(const TableSet& tables, Variant variant)
{
    return variant == Variant::war ? plansOf<PlanDicRow>(tables) : plansOf<NewPlanDicRow>(tables);
}

BattleTables battleTablesOf(const TableSet& tables, Variant variant)
{
    return {.plans = PlanConfig(planRowsOf(tables, variant)),
            .positions = variant == Variant::war ? positionsOf<PositionAdditionDicRow>(tables)
                                                 : positionsOf<NewPositionAdditionDicRow>(tables)};
}

bool hasBattleTables(const TableSet& tables, Variant variant)
{
    // Names the same row types that `planRowsOf` and `battleTablesOf` read; a change of table
    // there has to be made here too.
    return variant == Variant::war ? tables.has(PlanDicRow::table) && tables.has(PositionAdditionDicRow::table)
                                   : tables.has(NewPlanDicRow::table) && tables.has(NewPositionAdditionDicRow::table);
}

} // namespace allianceBattle
