// A team of servants against a garrison, one pair at a time: the fallen servant's side sends its next one, and the
// survivor keeps what health it has left. The capital's points are taken so; the server fights it from a seed and the
// client replays the same draws, so the order of every formula and draw here is binding on both.
#pragma once

#include "rules/fightRandom.hpp"
#include "util/value.hpp"

#include <optional>

class ServantStats;
class TableSet;
struct Servant;

/// Levels bought for one fight; each adds `percentAdd` of the fight's to its factor.
struct TeamBonus {
    int attack = 0;
    int critDamage = 0;
    int health = 0;

    bool operator==(const TeamBonus&) const = default;
};

/// A servant as it stands in a team fight. Its health stays with it from pair to pair.
struct TeamFighter {
    int servantID = 0;
    int lv = 1;
    int skinID = 0;
    int honorID = 0;
    Amount maxHP = 0;
    Amount health = 0;
    /// The book attributes: the base of the damage.
    Amount attr = 0;
    /// In percent: the chance of a critical blow, and what one adds to the damage.
    double critical = 0;
    double criticalHarm = 0;

    bool operator==(const TeamFighter&) const = default;
};

/// floor(total × (1 + level × percentAdd)).
Amount teamHealth(Amount totalAttr, int healthLevel, double percentAdd);

/// A servant of the attacking player's. Its chances come from its own skills, as the servant screens show them
/// ((initial ÷ 100 × level) × 100), which in doubles is not always the garrison's level × initial.
TeamFighter ownTeamFighter(const TableSet& tables, const ServantStats& stats, const Servant& servant, int healthLevel,
                           double percentAdd);

/// A servant of a garrison, as the dispatch answer describes it.
struct GarrisonServant {
    int servantID = 0;
    int honorID = 0;
    int skinID = 0;
    int lv = 1;
    Amount totalAttr = 0;
    Amount bookAttr = 0;
    int critLevel = 0;
    int critDamageLevel = 0;
};
/// The garrison's chances are the skills' level × initial.
TeamFighter garrisonFighter(const TableSet& tables, const GarrisonServant& servant, int healthLevel, double percentAdd);

/// One side of the fight and the levels it bought.
struct TeamSide {
    std::vector<TeamFighter> fighters;
    TeamBonus bonus;
};

enum class TeamSideID { own = 1, garrison };
constexpr TeamSideID opposite(TeamSideID side)
{
    return side == TeamSideID::own ? TeamSideID::garrison : TeamSideID::own;
}

/// The damage of one blow, before the defender's health: base, the attack level, the critical factor, the spread.
Amount teamBlowDamage(const TeamFighter& attacker, const TeamBonus& bonus, double percentAdd, bool isCrit,
                      double spread);

struct TeamBlow {
    TeamSideID attacker = TeamSideID::own;
    bool isCrit = false;
    Amount damage = 0;
    /// The defender's health after the blow.
    Amount hpLeft = 0;

    bool operator==(const TeamBlow&) const = default;
};

/// A pair that has just met: the index of each fighter in its team, from 0, and who strikes first.
struct TeamPair {
    int own = 0;
    int garrison = 0;
    TeamSideID first = TeamSideID::own;

    bool operator==(const TeamPair&) const = default;
};

/// The fight as it unfolds, a blow when asked for, so a replay that is skipped draws no more than it showed.
class TeamDuel {
public:
    TeamDuel(TeamSide own, TeamSide garrison, double percentAdd, std::int64_t seed);

    bool isOver() const;
    /// The side that still has a servant standing, once the fight is over.
    std::optional<TeamSideID> winner() const;
    /// The pair now fighting. Valid while the fight is not over.
    const TeamPair& pair() const { return current; }
    const TeamFighter& fighter(TeamSideID side, int index) const { return team(side).fighters.at(index); }
    int size(TeamSideID side) const { return static_cast<int>(team(side).fighters.size()); }
    /// Strikes the next blow; when it fells the defender, the next pair meets and draws its first strike.
    TeamBlow nextBlow();

private:
    const TeamSide& team(TeamSideID side) const { return side == TeamSideID::own ? own : garrison; }
    TeamFighter& standing(TeamSideID side);
    void meet();

    TeamSide own, garrison;
    double percentAdd = 0;
    FightRandom random;
    TeamPair current;
    TeamSideID attacker = TeamSideID::own;
};

/// A whole fight, as the server fights it.
struct TeamOutcome {
    TeamSideID winner = TeamSideID::own;
    std::vector<TeamPair> pairs;
    std::vector<TeamBlow> blows;
};
TeamOutcome fightTeamDuel(const TeamSide& own, const TeamSide& garrison, double percentAdd, std::int64_t seed);
