// The strength of the campaign's enemies, and what the rest of a chapter costs.
#pragma once

#include "rules/stage.hpp"
#include "rules/tables/rows/mapStrongholdRow.hpp"

class TableSet;

/// A chapter's strongholds in their order; none for an unknown chapter.
std::vector<MapStrongholdRow> strongholdsOf(const TableSet& tables, int mapID);
/// Throws BadAnswer when there is none at that stage.
MapStrongholdRow strongholdAt(const TableSet& tables, const StageID& stage);

/// The soldiers with which a wave begins, or the full health of a boss.
Amount fullEnemyAt(const TableSet& tables, const StageID& stage);
Amount enemyForce(Amount soldiers, int wave);
/// How many soldiers one of that force is worth.
double soldierWorth(Amount force);

/// The soldier battles from this stage to the end of its chapter.
std::vector<StageID> wavesLeft(const TableSet& tables, const StageID& stage);
/// The soldiers that an auto battle takes for them, when `enemyLeft` still stand in the present wave.
Amount autoBattleCost(const TableSet& tables, const StageID& stage, Amount enemyLeft, Amount playerForce);
