/*
 * Does the capital's arithmetic on times and table rows, with the current time passed in by the
 * caller. Production is counted in whole units through unitsIn, while the units left are rounded
 * up. Nothing is stored here: recover returns a changed copy that the caller has to keep.
 */
#include "rules/capitalRules.hpp"

#include "rules/tables/tableSet.hpp"

#include <algorithm>
#include <string>

namespace capital {
namespace {

/// Whole units only: a unit counts once its last second has passed.
Amount unitsIn(Seconds elapsed, Seconds perUnit)
{
    if (perUnit <= 0 || elapsed <= 0)
        return 0;
    return elapsed / perUnit;
}

} // namespace

EnergyRates residenceRates(const TableSet& tables, int houseLevel, EnergyRates withoutResidence)
{
    // Levels count from 0 but the table's keys from 1, so level 0 reads row 1.
    const HouseConfigRow* row = houseLevel < 0 ? nullptr : tables.table<HouseConfigRow>().find(houseLevel + 1);
    return row ? EnergyRates{.perHour = row->produceEnergy, .limit = row->maxEnergy} : withoutResidence;
}

Enthusiasm recover(Enthusiasm enthusiasm, EnergyRates rates, Seconds now)
{
    const Seconds hours = std::max<Seconds>(now - enthusiasm.lastSettlement, 0) / secondsPerHour;
    // Energy already above the limit must not pass through the min, which would cut it down.
    if (enthusiasm.energy < rates.limit)
        enthusiasm.energy = std::min(rates.limit, enthusiasm.energy + hours * rates.perHour);
    // The step moves by whole hours and not to `now`, so the rest still counts next time: 5000
    // seconds credit one hour and leave 1400.
    enthusiasm.lastSettlement += hours * secondsPerHour;
    return enthusiasm;
}

const ResConfigRow* pointRow(const TableSet& tables, int institute, int level)
{
    const MultiResConfigRow* row = tables.table<MultiResConfigRow>().find(institute);
    if (!row || level < 0 || level >= std::ssize(row->resConfig))
        return nullptr;
    return &row->resConfig[level];
}

Amount allUnits(const ResConfigRow& row)
{
    return unitsIn(row.collectionSec, row.resPerSec);
}

Amount surplusUnits(const ResConfigRow& row, Seconds end, Seconds now)
{
    if (end == 0)
        return allUnits(row);
    const Seconds left = end - now;
    if (left <= 0 || row.resPerSec <= 0)
        return 0;
    // Rounded up, since the unit in production is still to come: 61 seconds left at 60 per unit
    // make 2.
    return std::min(allUnits(row), (left + row.resPerSec - 1) / row.resPerSec);
}

Amount awaitingUnits(const ResConfigRow& row, Seconds start, Seconds last, Seconds end, Seconds now)
{
    if (start == 0 && last == 0)
        return 0;
    const Seconds until = end > 0 ? std::min(now, end) : now;
    // Both counts run from the start, so a unit begun before the last collection is not lost. At
    // 60 seconds a unit, collected at 90 and asked at 130, 2 - 1 gives 1.
    return std::max<Amount>(unitsIn(until - start, row.resPerSec) - unitsIn(last - start, row.resPerSec), 0);
}

std::pair<Seconds, Seconds> unitProgress(const ResConfigRow& row, Seconds start, Seconds now)
{
    const Seconds perUnit = std::max<Seconds>(row.resPerSec, 1);
    // The second modulo keeps the result from 0 up when the start lies ahead: -10 of 60 becomes
    // 50.
    return {((now - start) % perUnit + perUnit) % perUnit, perUnit};
}

std::int64_t holdingKey(int institute, int level, int position)
{
    return std::stoll(std::to_string(institute) + std::to_string(level) + std::to_string(position));
}

} // namespace capital
