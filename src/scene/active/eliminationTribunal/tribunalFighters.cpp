/*
 * Reads a rival's servant from a duel answer into a fighter, adding up his attribute numbers for
 * the total.
 */
#include "scene/active/eliminationTribunal/tribunalFighters.hpp"

namespace elimination {

Amount totalOf(const Value& attributeNumbers)
{
    Amount total = 0;
    // An item that is no integer adds 0.
    for (const Value& number : attributeNumbers.items())
        total += number.integerOr(0);
    return total;
}

DuelFighter rivalFighterOf(const Value& enemyServant, int servantID, int lv)
{
    // One health figure fills both current and maximum, so the rival starts at full health.
    const Amount health = enemyServant.at(1).integerOr(0);
    // The pair holds critAdd first and critRatio second, the reverse of the order in which they
    // are assigned below.
    const Value& crit = enemyServant.at(2);
    return {.servantID = servantID,
            .lv = lv,
            .curHP = health,
            .maxHP = health,
            .totalBookAttr = totalOf(enemyServant.at(3)),
            .critRatio = crit.at(2).numberOr(0),
            .critAdd = crit.at(1).numberOr(0)};
}

} // namespace elimination
