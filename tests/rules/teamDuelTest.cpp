/*
 * Checks the team duel by replaying seeded fights and comparing each pair, blow and remaining
 * health exactly. The fighters and bonuses at the top are shared by the fights, so changing one
 * changes the expected numbers below. Because draws come from one seeded sequence, adding,
 * dropping or reordering a draw in the rules breaks these results.
 */
#include "rules/teamDuel.hpp"

#include "rules/servantRules.hpp"
#include "support/sampleTables.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using enum TeamSideID;

constexpr double percentAdd = 0.1;
constexpr TeamBonus ownBonus{.attack = 2, .critDamage = 1, .health = 1};
constexpr TeamBonus garrisonBonus{.attack = 1, .critDamage = 0, .health = 2};

TeamFighter fighter(int lv, Amount attr, double critical, double criticalHarm, Amount hp)
{
    // A fighter starts unhurt, with health equal to maxHP.
    return {.lv = lv, .maxHP = hp, .health = hp, .attr = attr, .critical = critical, .criticalHarm = criticalHarm};
}

// Two of the player's against a garrison of three. The first pair is of levels 60 and 100, so the player's servant
// strikes first on 37 of the 100 first-strike draws.
const TeamSide ours{{fighter(60, 500, 40, 50, teamHealth(100000, ownBonus.health, percentAdd)),
                     fighter(80, 700, 20, 80, teamHealth(120000, ownBonus.health, percentAdd))},
                    ownBonus};
// The health bonus of 2 at 0.1 each raises 90000 to 108000.
const TeamSide theirs{{fighter(100, 450, 14.5, 30, teamHealth(90000, garrisonBonus.health, percentAdd)),
                       fighter(90, 500, 35, 40, teamHealth(80000, garrisonBonus.health, percentAdd)),
                       fighter(70, 400, 0, 0, teamHealth(60000, garrisonBonus.health, percentAdd))},
                      garrisonBonus};

TEST(TeamDuel, ReplaysASeededFightOfTwoAgainstThree)
{
    // The seed's first draw is 37, the last that gives the player's servant the first strike.
    const TeamOutcome outcome = fightTeamDuel(ours, theirs, percentAdd, 1209);
    EXPECT_THAT(outcome.pairs, ElementsAre(TeamPair{0, 0, own}, TeamPair{0, 1, garrison}, TeamPair{1, 1, garrison},
                                           TeamPair{1, 2, own}));
    // A blow holds the striker's side, whether it was critical, the damage and the health left to
    // the one struck: 108000 - 88785 = 19215. The health stops at 0 when the damage exceeds it.
    // Blows alternate within a pair, and a new pair draws again for who begins.
    EXPECT_THAT(outcome.blows, ElementsAre(TeamBlow{own, true, 88785, 19215}, TeamBlow{garrison, false, 47458, 62542},
                                           TeamBlow{own, false, 55351, 0}, TeamBlow{garrison, false, 45894, 16648},
                                           TeamBlow{own, true, 86651, 9349}, TeamBlow{garrison, false, 48961, 0},
                                           TeamBlow{garrison, true, 68380, 63620}, TeamBlow{own, false, 77656, 0},
                                           TeamBlow{own, false, 71730, 270}, TeamBlow{garrison, false, 42621, 20999},
                                           TeamBlow{own, false, 68823, 0}));
    EXPECT_EQ(outcome.winner, own);
}

TEST(TeamDuel, ASurvivorKeepsItsHealthAndTheNextPairDrawsAfresh)
{
    // This seed's first draw is 38: the garrison strikes first, and wins.
    TeamDuel duel(ours, theirs, percentAdd, 78);
    EXPECT_EQ(duel.pair(), (TeamPair{0, 0, garrison}));
    for (int blow = 0; blow < 4; ++blow)
        duel.nextBlow();
    EXPECT_EQ(duel.pair(), (TeamPair{0, 1, garrison}));
    // The player's first servant began with 110000 and carries these 27869 into the next pair,
    // where 46898 damage fells it.
    EXPECT_EQ(duel.fighter(own, 0).health, 27869);
    EXPECT_EQ(duel.nextBlow(), (TeamBlow{garrison, false, 46898, 0}));
    EXPECT_EQ(duel.pair(), (TeamPair{1, 1, garrison}));
    while (!duel.isOver())
        duel.nextBlow();
    EXPECT_EQ(duel.winner(), garrison);
    // The garrison's third servant never fought, so it still has its full 72000.
    EXPECT_EQ(duel.fighter(garrison, 2).health, 60000 * 12 / 10);
    EXPECT_THROW(duel.nextBlow(), std::logic_error);
}

TEST(TeamDuel, TheFactorsComeInTheirOrderAndLevelZeroChangesNothing)
{
    const TeamFighter striker = fighter(50, 100, 0, 50, 1);
    // From the plain 9200, a critical blow gives 9200 * 1.5 = 13800. With attack 2 and critDamage
    // 3 it is 9200 * 1.2 * (1 + 0.5 + 0.3) = 19872. The spread 0.9000001 gives 8280.00092, which
    // must become 8280 and not be rounded up.
    const struct {
        TeamBonus bonus;
        bool isCrit;
        double spread;
        Amount damage;
    } cases[] = {
        {{}, false, 1, 9200},
        {{}, true, 1, 13800},
        {{.attack = 2}, false, 1, 11040},
        {{.attack = 2, .critDamage = 3}, true, 1, 19872},
        {{}, false, 0.9000001, 8280},
        {{}, false, 1.1, 10120},
    };
    for (const auto& [bonus, isCrit, spread, damage] : cases)
        EXPECT_EQ(teamBlowDamage(striker, bonus, percentAdd, isCrit, spread), damage) << bonus.attack << isCrit;
    EXPECT_EQ(teamBlowDamage(fighter(1, 0, 0, 0, 1), {}, percentAdd, true, 1), 200);
}

TEST(TeamDuel, ATeamWithoutServantsLosesWithoutADraw)
{
    // The duel is already over once constructed, so winner can be asked without a blow.
    const TeamDuel duel({}, theirs, percentAdd, 5);
    EXPECT_TRUE(duel.isOver());
    EXPECT_EQ(duel.winner(), garrison);
}

TEST(TeamDuel, OwnChancesComeFromTheSkillsScreenAndTheGarrisonsFromLevelTimesInitial)
{
    const Tables snapshot = sampleTables(json(R"({"servantSkill": [[1, "", "", 0.5, [0]], [2, "", "", 5, [0]]]})"));
    Servant servant = newServant(*snapshot, 1);
    servant.lv = 70;
    servant.skills = {{ServantSkill::critRatio, 29}, {ServantSkill::critAdd, 3}};
    const Holdings holdings;
    const ServantStats stats(*snapshot, holdings);
    const TeamFighter mine = ownTeamFighter(*snapshot, stats, servant, 1, percentAdd);
    // The exact comparison is deliberate: the player's chance comes out a hair below 14.5, while
    // the garrison's 29 * 0.5 below is exactly 14.5. Using one calculation for both would fail
    // here.
    EXPECT_EQ(mine.critical, 14.499999999999998);
    EXPECT_EQ(mine.maxHP, teamHealth(stats.getTotalAttr(servant), 1, percentAdd));
    EXPECT_EQ(mine.health, mine.maxHP);

    const TeamFighter held = garrisonFighter(
        *snapshot, {.servantID = 1, .lv = 70, .totalAttr = 1000, .bookAttr = 35, .critLevel = 29, .critDamageLevel = 3},
        2, percentAdd);
    EXPECT_EQ(held.critical, 14.5);
    EXPECT_EQ(held.criticalHarm, 15);
    // Health comes from totalAttr, 1000 * (1 + 2 * 0.1) = 1200, while attr takes bookAttr.
    EXPECT_EQ(held.maxHP, 1200);
    EXPECT_EQ(held.attr, 35);
}

} // namespace
