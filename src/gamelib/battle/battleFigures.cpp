/*
 * Turns two army sizes into rows of figures, giving the larger army more of them. A shared budget
 * grows with the total, the weaker side takes its share first and the stronger one gets the rest.
 */
#include "gamelib/battle/battleFigures.hpp"

#include <algorithm>

namespace battle {
namespace {

constexpr Amount soldiersPerFigure = 100'000;
constexpr Amount leastBudget = 6;
constexpr Amount mostASide = 48;
constexpr Amount unopposedEnemies = 3;

struct Tier {
    int kind;
    Amount from;
    /// Every so many soldiers beyond `from` raise one more figure to this kind.
    Amount step;
};
// Highest threshold first, as the search stops at the first one reached.
constexpr Tier tiers[] = {{3, 52'000'000, 10'000'000}, {2, 4'500'000, 1'000'000}};

// Rounds up: 250'000 by 100'000 gives 3.
Amount dividedUp(Amount amount, Amount by)
{
    return amount / by + (amount % by > 0 ? 1 : 0);
}

std::vector<int> playerKinds(Amount count, Amount soldiers)
{
    for (const Tier& tier : tiers)
        if (soldiers >= tier.from) {
            std::vector<int> kinds(count, tier.kind - 1);
            // With 6'300'000 soldiers, 1'800'000 lie beyond the second tier's start, so two
            // figures are of kind 2 and the rest of kind 1.
            std::fill_n(kinds.begin(), std::min(count, dividedUp(soldiers - tier.from, tier.step)), tier.kind);
            return kinds;
        }
    return std::vector<int>(count, 1);
}

} // namespace

Figures getRoleFigure(const Armies& armies)
{
    // Beyond this a side is full whatever the other has, and the sum cannot overflow.
    constexpr Amount plenty = 2 * mostASide * soldiersPerFigure;
    const Amount mine = std::clamp<Amount>(armies.mine, 0, plenty);
    const Amount enemy = std::clamp<Amount>(armies.enemy, 0, plenty);
    // Compares the unclamped numbers, so armies beyond `plenty` still differ. On a tie the enemy
    // gets the larger share.
    const bool isEnemyWeaker = armies.enemy < armies.mine;
    if (mine == 0)
        return {.rFigure = std::vector<int>(unopposedEnemies, armies.enemyKind)};

    const Amount total = mine + enemy;
    // For 300'000 against 800'000 the budget is 6 + 11 = 17: the weaker side gets 3 + 2 = 5, the
    // stronger 12.
    const Amount budget =
        std::min(leastBudget + (total > soldiersPerFigure ? total / soldiersPerFigure : 0), 2 * mostASide);
    const Amount weaker = std::min(dividedUp(std::min(mine, enemy), soldiersPerFigure) + 2, mostASide);
    const Amount stronger = std::min(budget - weaker, mostASide);
    return {playerKinds(isEnemyWeaker ? stronger : weaker, armies.tierSoldiers.value_or(armies.mine)),
            std::vector<int>(isEnemyWeaker ? weaker : stronger, armies.enemyKind)};
}

} // namespace battle
