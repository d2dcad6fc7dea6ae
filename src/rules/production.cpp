/*
 * Works out what the mansion's productions hold, yield and cost, how strong an army is, and how
 * many points time has given back. The functions keep no state: a caller passes in the attributes,
 * table rows and clock, and stores what comes back.
 */
#include "rules/production.hpp"

#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/rows/warehouseRuleRow.hpp"
#include "rules/tables/tableSet.hpp"

#include <algorithm>
#include <cmath>

int getProducingMax(const OfficeRow& office, ProducingKind kind)
{
    switch (kind) {
    case ProducingKind::money: return office.moneyMaxTimes;
    case ProducingKind::food: return office.foodMaxTimes;
    case ProducingKind::soldier: return office.soldierMaxTimes;
    case ProducingKind::affairs: return office.affairsMaxTimes;
    }
    return 0;
}

Amount getProducingNumber(const Attributes& player, ProducingKind kind)
{
    switch (kind) {
    case ProducingKind::money: return player[Attribute::brains];
    case ProducingKind::food: return player[Attribute::political];
    case ProducingKind::soldier: return player[Attribute::charm];
    case ProducingKind::affairs: break;
    }
    return 0;
}

Seconds getProducingCoolTime(const TableSet& tables, Amount brains)
{
    Seconds coolTime = 1800;
    // The last matching rule wins, so the rows must stand in ascending order of min. Brains equal
    // to a min do not reach that rule yet.
    for (const WarehouseRuleRow& rule : tables.table<WarehouseRuleRow>())
        if (rule.min < brains)
            coolTime = rule.seconds;
    return coolTime;
}

Amount yieldWithBonus(Amount base, double bonus)
{
    const auto amount = static_cast<double>(base);
    return static_cast<Amount>(std::ceil(amount + amount * bonus));
}

Amount levyFood(Amount base, double bonus)
{
    // Base 101 with a bonus of 0.5 yields 152, of which 51 are the bonus, so the levy eats 101.
    return yieldWithBonus(base, bonus) - static_cast<Amount>(std::ceil(static_cast<double>(base) * bonus));
}

Amount getFightValue(Amount soldiers, Amount force)
{
    constexpr double largest = 9e18;
    const double value = static_cast<double>(soldiers) * (1 + static_cast<double>(force) / 1000);
    // The limit applies while the value is still a double, because converting one that the integer
    // cannot hold is undefined.
    return static_cast<Amount>(std::floor(std::min(value, largest)));
}

Points calPoint(Points points, int cap, Seconds interval, Seconds now)
{
    const Seconds elapsed = now - points.tick;
    if (points.count >= cap || interval <= 0 || elapsed < interval)
        return points;
    const Seconds gained = std::min<Seconds>(elapsed / interval, cap - points.count);
    // The tick moves by whole intervals only, so a started one is not lost: count 3, tick 1000,
    // interval 60 and now 1150 give count 5 and tick 1120 under a cap of 10.
    return {.count = static_cast<int>(points.count + gained), .tick = points.tick + gained * interval};
}
