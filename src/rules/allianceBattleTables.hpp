// The battle's bag and position tables as both sides read them: the weekly battle's, or the war's.
#pragma once

#include "rules/allianceBattle.hpp"

class TableSet;

namespace allianceBattle {

/// The bag rows in table order; row k is bag k.
std::vector<PlanRow> planRowsOf(const TableSet& tables, Variant variant);
/// `planConfig` and `getAllianceAdd` of the variant.
BattleTables battleTablesOf(const TableSet& tables, Variant variant);
/// Whether both of the variant's tables are there; an entry reloads the tables when they are not.
bool hasBattleTables(const TableSet& tables, Variant variant);

} // namespace allianceBattle
