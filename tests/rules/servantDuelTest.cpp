/*
 * Replays duels between servants with fixed inputs and checks the rules beneath them: first
 * strike, critical chance, damage, streak targets and prices. A ServantDuel draws once on creation
 * for the first strike and twice for each blow, and nextBlow lowers the struck fighter's health
 * until one has none left. The order of draws decides the result, so an added or moved draw
 * changes the expected blows.
 */
#include "rules/servantDuel.hpp"

#include "rules/servantDuelTables.hpp"
#include "rules/servantRules.hpp"
#include "support/sampleTables.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using enum DuelSide;

const DuelFighter mine{
    .servantID = 1, .lv = 100, .health = 120000, .maxHP = 120000, .totalBookAttr = 500, .critRatio = 10, .critAdd = 50};
const DuelFighter rival{
    .servantID = 2, .lv = 80, .health = 100000, .maxHP = 100000, .totalBookAttr = 400, .critRatio = 25, .critAdd = 30};
constexpr DuelBonus bought{.fightAdd = 50, .skillAdd = 20};

TEST(ServantDuel, ReplaysTheWorkedExampleInNineDraws)
{
    const DuelOutcome outcome = fightServantDuel(mine, rival, bought, 40);
    EXPECT_EQ(outcome.firstStriker, two);
    // A blow holds the striker, whether it was critical, the damage and the health left to the
    // other: 120000 - 47266 = 72734. The last damage, 124903, exceeds the 27257 left, so health
    // stops at 0.
    EXPECT_THAT(outcome.blows, ElementsAre(DuelBlow{two, true, 47266, 72734}, DuelBlow{one, false, 72743, 27257},
                                           DuelBlow{two, false, 35077, 37657}, DuelBlow{one, true, 124903, 0}));
    EXPECT_EQ(outcome.winner, one);
    EXPECT_EQ(outcome.hpOne, 37657);

    ServantDuel duel(mine, rival, bought, 40);
    while (!duel.isOver())
        duel.nextBlow();
    EXPECT_EQ(duel.draws(), 9);
    EXPECT_THROW(duel.nextBlow(), std::logic_error);
}

TEST(ServantDuel, AReplayThatStopsEarlyDrawsNoMore)
{
    ServantDuel duel(mine, rival, bought, 40);
    EXPECT_EQ(duel.draws(), 1);
    EXPECT_EQ(duel.nextBlow(), (DuelBlow{two, true, 47266, 72734}));
    EXPECT_EQ(duel.draws(), 3);
    EXPECT_FALSE(duel.winner());
    EXPECT_EQ(duel.fighter(one).health, 72734);
}

TEST(ServantDuel, FirstStrikeGoesBySharesOfTheLevels)
{
    // A draw up to the first fighter's percentage of the summed levels lets it begin: 100 / 180 is
    // 55.6 percent, so 55 passes and 56 does not.
    const struct {
        int level1, level2;
        std::int64_t draw;
        bool isFirst;
    } cases[] = {{50, 50, 50, true},  {50, 50, 51, false},  {100, 80, 55, true}, {100, 80, 56, false},
                 {60, 100, 37, true}, {60, 100, 38, false}, {1, 1000, 1, false}};
    for (const auto& [level1, level2, draw, isFirst] : cases)
        EXPECT_EQ(getIsFightFirst(level1, level2, draw), isFirst) << level1 << " " << level2 << " " << draw;
}

TEST(ServantDuel, CriticalChanceIsAHundredthOfTheDraw)
{
    EXPECT_FALSE(isCriticalBlow(0, 1));
    EXPECT_TRUE(isCriticalBlow(100, 10000));
    EXPECT_TRUE(isCriticalBlow(10, 1000));
    EXPECT_FALSE(isCriticalBlow(10, 1001));
}

TEST(ServantDuel, OnlyThePlayersSideTakesTheBoughtBonuses)
{
    EXPECT_EQ(tribunalBlowDamage(mine, &bought, false, 1), 67800);
    // 122040 is 67800 * 1.5 * 1.2, from the fighter's own critAdd of 50 and the bought skillAdd of
    // 20. Without the purchase a critical blow is back at 67800, as the 1.5 from fightAdd is
    // missing too.
    EXPECT_EQ(tribunalBlowDamage(mine, &bought, true, 1), 122040);
    EXPECT_EQ(tribunalBlowDamage(mine, nullptr, true, 1), 67800);
    EXPECT_EQ(tribunalBlowDamage(rival, nullptr, false, 0.9000001), 32580);
}

TEST(ServantDuel, AFighterOfOurOwnTakesItsBooksAndSkillsWithoutTheAcademy)
{
    const Tables snapshot = sampleTables(json(R"({"servantSkill": [[1, "", "", 0.5, [0]], [2, "", "", 5, [0]]]})"));
    Servant servant = newServant(*snapshot, 1);
    servant.lv = 70;
    servant.books[0].bookLV = 3;
    servant.skills = {{ServantSkill::critRatio, 29}, {ServantSkill::critAdd, 3}};
    const DuelFighter fighter = duelFighterOf(*snapshot, servant, 900, 1000);
    EXPECT_EQ(fighter.totalBookAttr, 3 * 10 + 5);
    // 29 levels at 0.5 make 14.5 percent, but floating point lands just under 1450, so a draw of
    // 1450 misses. Reordering the arithmetic could shift this edge.
    EXPECT_EQ(fighter.critRatio * 100, 1449.9999999999998);
    EXPECT_TRUE(isCriticalBlow(fighter.critRatio, 1449));
    EXPECT_FALSE(isCriticalBlow(fighter.critRatio, 1450));
    EXPECT_DOUBLE_EQ(fighter.critAdd, 15);
    EXPECT_EQ(fighter.lv, 70);
    EXPECT_EQ(fighter.health, 900);
}

} // namespace

namespace {

TEST(ServantDuelTables, StreakTargetsAndPoolsFollowTheTable)
{
    const Tables snapshot = sampleTables(json(R"({
        "yamenCombo": [[1, 6], [2, 3], [3, 9]],
        "yamenCombo_reward": [[1, [[2, 45, 0, 1]]], [2, [[2, 46, 0, 2]]]]})"));
    const TableSet& tables = *snapshot;
    EXPECT_EQ(servantDuel::winTimes(tables), (std::vector{3, 6, 9}));
    // The target is the next one not yet passed, so a streak of 3 still aims at 3. Zero and
    // streaks past the last target get the last, 9.
    const std::pair<int, int> targets[] = {{1, 3}, {3, 3}, {4, 6}, {6, 6}, {7, 9}, {9, 9}, {0, 9}, {10, 9}, {40, 9}};
    for (const auto& [streak, target] : targets)
        EXPECT_EQ(servantDuel::getCurNeedWinNum(tables, streak), target) << streak;
    // Three wins is row 2 of yamenCombo, and that id picks the reward row; row 3 has no rewards,
    // so nine wins give an empty pool.
    EXPECT_EQ(servantDuel::comboPool(tables, 3), (Awards{AwardEntry::item(46, 2)}));
    EXPECT_TRUE(servantDuel::comboPool(tables, 9).empty());
}

TEST(ServantDuelTables, APriceInStarsIsPaidInStarsWhateverItsGold)
{
    using servantDuel::canPay;
    const std::vector<BuffPrice> inGold{{1, 1, 50, 0}}, inStars{{1, 1, 50, 3}}, free{{1, 1, 0, 0}};
    EXPECT_TRUE(canPay(inGold, 50, 0));
    EXPECT_FALSE(canPay(inGold, 49, 100));
    EXPECT_TRUE(canPay(inStars, 0, 3));
    EXPECT_FALSE(canPay(inStars, 1000, 2));
    EXPECT_TRUE(canPay(free, 0, 0));
    EXPECT_FALSE(canPay({}, 1000, 1000));
}

} // namespace
