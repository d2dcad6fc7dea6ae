/*
 * Works out how strong the campaign's enemies are and how many soldiers the rest of a chapter
 * takes. strongholdAt and the wave table give an enemy's size, enemyForce turns that size into
 * force, and soldierWorth turns force into the weight of one soldier. autoBattleCost puts these
 * together over the list from wavesLeft.
 */
#include "rules/campaignRules.hpp"

#include "rules/tables/tableSet.hpp"

#include <algorithm>
#include <cmath>

namespace {

/// By wave.
struct WaveAdditionRow {
    static constexpr std::string_view table = "mapStrongholdAddition";

    double multiplier = 1;

    static WaveAdditionRow from(const TableRecord& row) { return {row["multiplier"].number()}; }
};

// Clamping keeps the value within what the cast to an integer can hold; a negative amount becomes
// 0.
Amount floored(double amount)
{
    return static_cast<Amount>(std::clamp(std::floor(amount), 0.0, 1e18));
}

} // namespace

std::vector<MapStrongholdRow> strongholdsOf(const TableSet& tables, int mapID)
{
    std::vector<MapStrongholdRow> rows;
    for (const MapStrongholdRow& row : tables.table<MapStrongholdRow>())
        if (row.mapID == mapID)
            rows.push_back(row);
    return rows;
}

MapStrongholdRow strongholdAt(const TableSet& tables, const StageID& stage)
{
    for (const MapStrongholdRow& row : tables.table<MapStrongholdRow>())
        if (row.mapID == stage.mapID && row.strongholdID == stage.strongholdID)
            return row;
    throw BadAnswer("no stronghold at stage " + stage.code());
}

Amount fullEnemyAt(const TableSet& tables, const StageID& stage)
{
    const MapStrongholdRow stronghold = strongholdAt(tables, stage);
    // A boss's health is taken as the table has it, without the wave's multiplier.
    if (stronghold.isBoss)
        return stronghold.initSoldier;
    return floored(static_cast<double>(stronghold.initSoldier) * tables.row<WaveAdditionRow>(stage.wave).multiplier);
}

Amount enemyForce(Amount soldiers, int wave)
{
    // A tenth of the soldiers, plus one percent for each wave: 1000 soldiers in wave 50 have a
    // force of 150.
    return floored(static_cast<double>(soldiers) / 10 * (1 + wave * 0.01));
}

double soldierWorth(Amount force)
{
    return 1 + static_cast<double>(force) / 1000;
}

std::vector<StageID> wavesLeft(const TableSet& tables, const StageID& stage)
{
    std::vector<StageID> waves;
    // A boss's stronghold adds no waves. The comparison relies on the order of StageID and keeps
    // the present wave itself.
    for (const MapStrongholdRow& row : strongholdsOf(tables, stage.mapID))
        for (int wave = 1; !row.isBoss && wave <= row.maxProgress; ++wave)
            if (const StageID fight{row.mapID, row.strongholdID, wave}; fight >= stage)
                waves.push_back(fight);
    return waves;
}

Amount autoBattleCost(const TableSet& tables, const StageID& stage, Amount enemyLeft, Amount playerForce)
{
    const std::vector<StageID> waves = wavesLeft(tables, stage);
    double strength = 0;
    for (const StageID& fight : waves) {
        // Only the present wave may be partly beaten; the later ones count in full.
        const Amount soldiers = fight == stage ? enemyLeft : fullEnemyAt(tables, fight);
        strength += static_cast<double>(soldiers) * soldierWorth(enemyForce(soldiers, fight.wave));
    }
    // A force of 2000 makes each soldier worth 3, so a strength of 300 costs 100. At least one
    // soldier is taken for each wave, and nothing when no wave is left.
    return std::max<Amount>(floored(strength / soldierWorth(playerForce)), std::ssize(waves));
}
