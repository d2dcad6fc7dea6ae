/*
 * Turns servants into fighters and plays two teams against each other blow by blow. fightTeamDuel
 * calls TeamDuel::nextBlow until one side has nobody left; a blow either passes the strike to the
 * survivor or moves the fallen side's index on. The indices in `current` are the score, and the
 * fight is over when one reaches its team's size. All draws come from one seeded stream, a first
 * strike at each meeting and then one set per blow, so a draw added, dropped or moved changes the
 * rest of the fight.
 */
#include "rules/teamDuel.hpp"

#include "rules/servantDuel.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/servantSkillRow.hpp"
#include "rules/tables/tableSet.hpp"

#include <cmath>
#include <stdexcept>

namespace {

constexpr double blowBase = 200, blowPerAttr = 90;
constexpr double percent = 100;

double skillLevelValue(const TableSet& tables, int skillID, int level)
{
    const ServantSkillRow* row = tables.table<ServantSkillRow>().find(skillID);
    return row ? level * row->initial : 0;
}

} // namespace

Amount teamHealth(Amount totalAttr, int healthLevel, double percentAdd)
{
    // Floored, not rounded: 1001 at level 1 with 0.5 per level is 1501.5 and gives 1501.
    return static_cast<Amount>(std::floor(static_cast<double>(totalAttr) * (1 + healthLevel * percentAdd)));
}

TeamFighter ownTeamFighter(const TableSet& tables, const ServantStats& stats, const Servant& servant, int healthLevel,
                           double percentAdd)
{
    const Amount health = teamHealth(stats.getTotalAttr(servant), healthLevel, percentAdd);
    return {.servantID = servant.servantID,
            .lv = servant.lv,
            .skinID = servant.skinID,
            .honorID = servant.honorID,
            .maxHP = health,
            .health = health,
            .attr = stats.getBookAttrs(servant).total(),
            .critical = getCritRatio(tables, servant) * percent,
            .criticalHarm = getCritAdd(tables, servant) * percent};
}

TeamFighter garrisonFighter(const TableSet& tables, const GarrisonServant& servant, int healthLevel, double percentAdd)
{
    const Amount health = teamHealth(servant.totalAttr, healthLevel, percentAdd);
    return {.servantID = servant.servantID,
            .lv = servant.lv,
            .skinID = servant.skinID,
            .honorID = servant.honorID,
            .maxHP = health,
            .health = health,
            .attr = servant.bookAttr,
            .critical = skillLevelValue(tables, ServantSkill::critRatio, servant.critLevel),
            .criticalHarm = skillLevelValue(tables, ServantSkill::critAdd, servant.critDamageLevel)};
}

Amount teamBlowDamage(const TeamFighter& attacker, const TeamBonus& bonus, double percentAdd, bool isCrit,
                      double spread)
{
    // Each product in turn, floored once at the end; the build keeps them from being fused.
    double damage = blowBase + static_cast<double>(attacker.attr) * blowPerAttr;
    // With attr 10 the base is 200 + 900 = 1100; two attack levels at 0.25 make it 1650, and a
    // critical blow with criticalHarm 50 and no bought levels makes it 2475 before the spread.
    damage = damage * (1 + bonus.attack * percentAdd);
    if (isCrit)
        damage = damage * (1 + attacker.criticalHarm / percent + bonus.critDamage * percentAdd);
    return static_cast<Amount>(std::floor(damage * spread));
}

TeamDuel::TeamDuel(TeamSide own, TeamSide garrison, double percentAdd, std::int64_t seed)
    : own(std::move(own)), garrison(std::move(garrison)), percentAdd(percentAdd), random(seed)
{
    // A side without fighters has already lost, and meet() would index past its end.
    if (!isOver())
        meet();
}

bool TeamDuel::isOver() const
{
    return current.own >= size(TeamSideID::own) || current.garrison >= size(TeamSideID::garrison);
}

std::optional<TeamSideID> TeamDuel::winner() const
{
    // The garrison is tested first, so if both teams are empty the own side wins.
    if (current.garrison >= size(TeamSideID::garrison))
        return TeamSideID::own;
    if (current.own >= size(TeamSideID::own))
        return TeamSideID::garrison;
    return std::nullopt;
}

TeamFighter& TeamDuel::standing(TeamSideID side)
{
    return side == TeamSideID::own ? own.fighters.at(current.own) : garrison.fighters.at(current.garrison);
}

void TeamDuel::meet()
{
    const bool ownFirst =
        getIsFightFirst(standing(TeamSideID::own).lv, standing(TeamSideID::garrison).lv, drawFirstStrike(random));
    current.first = ownFirst ? TeamSideID::own : TeamSideID::garrison;
    // `current.first` stays as the record of who opened, while `attacker` changes with the blows.
    attacker = current.first;
}

TeamBlow TeamDuel::nextBlow()
{
    if (isOver())
        throw std::logic_error("the team fight is over");
    // Taken once per blow whether it turns out critical or not, which keeps the stream in step.
    const BlowDraws draws = drawBlow(random);
    const TeamFighter& striker = standing(attacker);
    const bool isCrit = isCriticalBlow(striker.critical, draws.crit);
    const Amount damage = teamBlowDamage(striker, team(attacker).bonus, percentAdd, isCrit, draws.spread);
    TeamFighter& defender = standing(opposite(attacker));
    // Only the health stops at 0. The blow keeps its full damage: 80 against 50 health is recorded
    // as damage 80, hpLeft 0.
    defender.health = std::max<Amount>(defender.health - damage, 0);
    const TeamBlow blow{.attacker = attacker, .isCrit = isCrit, .damage = damage, .hpLeft = defender.health};
    if (defender.health > 0) {
        attacker = opposite(attacker);
        return blow;
    }
    (attacker == TeamSideID::own ? current.garrison : current.own) += 1;
    // The new pair draws its own first strike, so the victor does not simply strike on. After the
    // last fall nothing more is drawn.
    if (!isOver())
        meet();
    return blow;
}

TeamOutcome fightTeamDuel(const TeamSide& own, const TeamSide& garrison, double percentAdd, std::int64_t seed)
{
    TeamDuel duel(own, garrison, percentAdd, seed);
    TeamOutcome outcome;
    while (!duel.isOver()) {
        // Recorded before the blow, since nextBlow may already have moved on to the next pair.
        if (outcome.pairs.empty() || outcome.pairs.back().own != duel.pair().own ||
            outcome.pairs.back().garrison != duel.pair().garrison)
            outcome.pairs.push_back(duel.pair());
        outcome.blows.push_back(duel.nextBlow());
    }
    // The loop ends only when a side is used up, so a winner is present.
    outcome.winner = *duel.winner();
    return outcome;
}
