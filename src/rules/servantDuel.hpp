// One servant against another, blow by blow. The server fights it and sends the seed; the client draws the same
// numbers in the same order to replay it, so every formula here is written in the order that both sides follow.
#pragma once

#include "rules/fightRandom.hpp"
#include "util/value.hpp"

#include <optional>

class TableSet;
struct Servant;

/// A servant as it stands in one duel: built afresh for each, and never the player's own object.
struct DuelFighter {
    int servantID = 0;
    int lv = 1;
    Amount health = 0;
    Amount maxHP = 0;
    /// The books' values, without the academy: the attack.
    Amount totalBookAttr = 0;
    /// In percent: the chance of a critical blow, and the damage that one adds.
    double critRatio = 0;
    double critAdd = 0;

    bool operator==(const DuelFighter&) const = default;
};

/// A fighter of the player's, whose books and skills the tables value. Its health is the caller's.
DuelFighter duelFighterOf(const TableSet& tables, const Servant& servant, Amount health, Amount maxHP);

/// The bonuses, in percent, that the player bought for the duel; the rival's fighter takes none.
struct DuelBonus {
    double fightAdd = 0;
    double skillAdd = 0;
};

enum class DuelSide { one = 1, two };
constexpr DuelSide other(DuelSide side)
{
    return side == DuelSide::one ? DuelSide::two : DuelSide::one;
}

/// Side one strikes first when the draw from 1 to 100 is at most its share of the two levels, unrounded.
bool getIsFightFirst(int level1, int level2, std::int64_t draw);
std::int64_t drawFirstStrike(FightRandom& random);

/// The two draws of every blow, made whether or not the blow can be critical.
struct BlowDraws {
    /// From 1 to 10000.
    std::int64_t crit = 0;
    /// Above 0.9 and at most 1.1.
    double spread = 0;
};
BlowDraws drawBlow(FightRandom& random);

/// `critDraw` against the chance in percent, which is a hundredth of the draw's range.
bool isCriticalBlow(double critRatio, std::int64_t critDraw);

struct DuelBlow {
    DuelSide attacker = DuelSide::one;
    bool isCrit = false;
    Amount damage = 0;
    /// The defender's health after the blow.
    Amount hpLeft = 0;

    bool operator==(const DuelBlow&) const = default;
};

/// The damage of one blow of the tribunal's duel. `bonus` is the player's when side one strikes, else null.
Amount tribunalBlowDamage(const DuelFighter& attacker, const DuelBonus* bonus, bool isCrit, double spread);

/// A duel as it unfolds. The first strike is drawn at once; each blow only when it is asked for, so that a replay
/// which stops early leaves the generator where the server's would have been at that blow.
class ServantDuel {
public:
    ServantDuel(DuelFighter one, DuelFighter two, DuelBonus bonus, std::int64_t seed);

    DuelSide firstStriker() const { return first; }
    const DuelFighter& fighter(DuelSide side) const { return side == DuelSide::one ? one : two; }
    /// The side whose opponent has no health left; none while both stand.
    std::optional<DuelSide> winner() const;
    bool isOver() const { return winner().has_value(); }
    /// Draws and strikes the next blow. Must not be called once the duel is over.
    DuelBlow nextBlow();
    /// How many numbers the duel has drawn so far.
    int draws() const { return drawCount; }

private:
    DuelFighter& standing(DuelSide side) { return side == DuelSide::one ? one : two; }

    DuelFighter one, two;
    DuelBonus bonus;
    FightRandom random;
    DuelSide first = DuelSide::one;
    DuelSide attacker = DuelSide::one;
    int drawCount = 0;
};

/// The whole duel at once, as the server fights it.
struct DuelOutcome {
    DuelSide winner = DuelSide::one;
    DuelSide firstStriker = DuelSide::one;
    std::vector<DuelBlow> blows;
    /// The health of each side at the end.
    Amount hpOne = 0;
    Amount hpTwo = 0;
};
DuelOutcome fightServantDuel(const DuelFighter& one, const DuelFighter& two, DuelBonus bonus, std::int64_t seed);
