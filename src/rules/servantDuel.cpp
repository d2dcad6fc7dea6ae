/*
 * Fights a duel from a seed: one draw settles who begins, then the sides strike in turn until one
 * has no health left. The small functions hold the draws and formulas, `ServantDuel` keeps the
 * health, the turn and the generator between blows, and `fightServantDuel` runs it to the end.
 * Since a replay depends on equal draws, their number and order are part of the result.
 */
#include "rules/servantDuel.hpp"

#include "rules/bookRules.hpp"

#include <cmath>
#include <stdexcept>

namespace {

constexpr std::int64_t firstStrikeRange = 100;
constexpr std::int64_t critRange = 10000;
constexpr double spreadLow = 0.9, spreadHigh = 1.1;
constexpr double blowBase = 200, blowPerAttr = 90;
constexpr double percent = 100;

} // namespace

DuelFighter duelFighterOf(const TableSet& tables, const Servant& servant, Amount health, Amount maxHP)
{
    // The two critical values are multiplied by 100 because the duel's formulas expect percent.
    return {.servantID = servant.servantID,
            .lv = servant.lv,
            .health = health,
            .maxHP = maxHP,
            .totalBookAttr = getBookAttrs(tables, servant.books).total(),
            .critRatio = getCritRatio(tables, servant) * percent,
            .critAdd = getCritAdd(tables, servant) * percent};
}

bool getIsFightFirst(int level1, int level2, std::int64_t draw)
{
    // Levels 30 and 10 give a share of 75, so draws 1 to 75 let side one begin. The sum is formed
    // in floating point and cannot overflow an int.
    const double share = static_cast<double>(level1) * percent / (static_cast<double>(level1) + level2);
    return static_cast<double>(draw) <= share;
}

std::int64_t drawFirstStrike(FightRandom& random)
{
    return random.randomNext(firstStrikeRange);
}

BlowDraws drawBlow(FightRandom& random)
{
    // Must be drawn before the spread; swapping the two would change every blow of a replay.
    const std::int64_t crit = random.randomNext(critRange);
    return {.crit = crit, .spread = random.randomFloat(spreadLow, spreadHigh)};
}

bool isCriticalBlow(double critRatio, std::int64_t critDraw)
{
    // A chance of 12.5 percent covers the draws 1 to 1250 of 10000.
    return static_cast<double>(critDraw) <= critRatio * percent;
}

Amount tribunalBlowDamage(const DuelFighter& attacker, const DuelBonus* bonus, bool isCrit, double spread)
{
    // Each product in turn, floored once at the end; the build keeps them from being fused.
    double base = blowBase + static_cast<double>(attacker.totalBookAttr) * blowPerAttr;
    // With book values of 10 the base is 200 + 900 = 1100. A `fightAdd` of 50 makes it 1650, a
    // critical blow with `critAdd` 100 makes it 3300, and a `skillAdd` of 25 makes it 4125 before
    // the spread.
    if (bonus)
        base = base * (1 + bonus->fightAdd / percent);
    if (isCrit) {
        base = base * (1 + attacker.critAdd / percent);
        if (bonus)
            base = base * (1 + bonus->skillAdd / percent);
    }
    return static_cast<Amount>(std::floor(base * spread));
}

ServantDuel::ServantDuel(DuelFighter one, DuelFighter two, DuelBonus bonus, std::int64_t seed)
    : one(one), two(two), bonus(bonus), random(seed)
{
    // This draw comes before those of any blow, hence the count of 1.
    first = getIsFightFirst(one.lv, two.lv, drawFirstStrike(random)) ? DuelSide::one : DuelSide::two;
    attacker = first;
    drawCount = 1;
}

std::optional<DuelSide> ServantDuel::winner() const
{
    if (two.health <= 0)
        return DuelSide::one;
    if (one.health <= 0)
        return DuelSide::two;
    return std::nullopt;
}

DuelBlow ServantDuel::nextBlow()
{
    if (isOver())
        throw std::logic_error("the duel is over");
    const BlowDraws draws = drawBlow(random);
    // Has to match the draws made by `drawBlow`; after n blows the count is 1 + 2n.
    drawCount += 2;
    const DuelFighter& striker = standing(attacker);
    const bool isCrit = isCriticalBlow(striker.critRatio, draws.crit);
    const Amount damage =
        tribunalBlowDamage(striker, attacker == DuelSide::one ? &bonus : nullptr, isCrit, draws.spread);
    DuelFighter& defender = standing(other(attacker));
    // Health stops at 0, but the blow reports its full damage: 4125 against 300 health leaves 0
    // and still shows 4125.
    defender.health = std::max<Amount>(defender.health - damage, 0);
    const DuelBlow blow{.attacker = attacker, .isCrit = isCrit, .damage = damage, .hpLeft = defender.health};
    attacker = other(attacker);
    return blow;
}

DuelOutcome fightServantDuel(const DuelFighter& one, const DuelFighter& two, DuelBonus bonus, std::int64_t seed)
{
    ServantDuel duel(one, two, bonus, seed);
    DuelOutcome outcome{.firstStriker = duel.firstStriker()};
    while (!duel.isOver())
        outcome.blows.push_back(duel.nextBlow());
    // The loop ends only once there is a winner, so the optional holds a value. A fighter who
    // enters without health ends the duel with no blows.
    outcome.winner = *duel.winner();
    outcome.hpOne = duel.fighter(DuelSide::one).health;
    outcome.hpTwo = duel.fighter(DuelSide::two).health;
    return outcome;
}
