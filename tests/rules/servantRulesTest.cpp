/*
 * Checks how a servant's attributes come about from level, books, fruits, academy, halos and
 * wives, then what is built on them: fight value, sort orders and the player's totals. Upgrade
 * costs are covered too. Tests fill the fixture's Holdings, change fields there and ask a newly
 * built ServantStats for the result. Halo descriptions and the comparison of halo tables are
 * tested apart from the fixture.
 */
#include "rules/servantRules.hpp"

#include "rules/haloRules.hpp"
#include "rules/tables/rows/servantHaloRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "support/sampleTables.hpp"

#include <gmock/gmock.h>

namespace {

using enum Attribute;
using testing::ElementsAre;

/// Untrained, every sample servant with books has force 100 and brains 50.
struct ServantRules : testing::Test {
    // Assigning replaces whatever stood under this id, so calling own(1) again starts from an
    // untrained servant. The reference lets a test change the stored servant in place.
    Servant& own(int id) { return holdings.servants[id] = newServant(tables, id); }
    Wife& marry(int id) { return holdings.wives[id] = newWife(tables, id); }
    ServantStats stats() const { return {tables, holdings}; }
    auto attrs(const Servant& servant) const { return stats().getAttrs(servant).values; }

    const Tables snapshot = sampleTables();
    // Bound to what snapshot holds, so snapshot has to be declared first: members are initialized
    // in the order of declaration.
    const TableSet& tables = *snapshot;
    Holdings holdings;
};

TEST_F(ServantRules, AttributesGrowWithLevelBooksFruitsAndTheAcademy)
{
    const struct {
        int lv, bookLV, academyLv;
        Amount fruits, force, brains;
    } cases[] = {
        {1, 1, 0, 0, 100, 50},
        {2, 1, 0, 0, 104, 52},
        {10, 3, 0, 0, 624, 104},
        {1, 1, 0, 3, 1600, 50},
        {1, 1, 2, 0, 100, 150},
        {1, 1, 3, 0, 200, 150},
        {400, 9000, 0, 0, 1444482000, 80249},
    };
    // In the third row book level 3 triples the force base to 300, and level 10 multiplies by
    // 2.08: 624 force and 50 * 2.08 = 104 brains.
    for (const auto& each : cases) {
        Servant& servant = own(1);
        servant.lv = each.lv;
        servant.findBook(1)->bookLV = each.bookLV;
        servant.props[5] = each.fruits;
        holdings.academyLv = each.academyLv;
        EXPECT_THAT(attrs(servant), ElementsAre(each.force, each.brains, 0, 0)) << "force " << each.force;
    }
}

TEST_F(ServantRules, ASetsHaloGrowsWithItsMembersUpToItsLastRatio)
{
    // The heroine is not put into holdings, so the set starts with no member owned and she stands
    // at 100. Owned members add 20 apiece until five give 200; the sixth, owned in the last pass,
    // adds nothing.
    const Servant heroine = newServant(tables, 30);
    int nextID = 30;
    for (const Amount expected : {100, 120, 140, 160, 180, 200}) {
        EXPECT_THAT(attrs(heroine), ElementsAre(expected, 50, 0, 0));
        own(nextID++);
    }
    EXPECT_THAT(attrs(heroine), ElementsAre(200, 50, 0, 0));
    holdings.isOpenServantHonor = false;
    EXPECT_THAT(attrs(heroine), ElementsAre(100, 50, 0, 0));
}

TEST_F(ServantRules, ATypesHaloGoesBeforeAServantsOwn)
{
    EXPECT_THAT(attrs(own(59)), ElementsAre(140, 70, 0, 0));
    EXPECT_THAT(attrs(own(60)), ElementsAre(115, 50, 0, 0));
    EXPECT_TRUE(getIsHadHonorAdd(tables, own(59)));
    EXPECT_TRUE(getIsHadHonorAdd(tables, own(2)));
    EXPECT_FALSE(getIsHadHonorAdd(tables, own(1)));
}

TEST_F(ServantRules, ARaisedHaloAddsItsLevelsEffectToTheAttributesThatItNames)
{
    Servant& servant = own(2);
    for (const auto [level, expected] : {std::pair{0, 50}, {1, 80}, {3, 50}, {2, 55}}) {
        servant.findHalo(7)->haloLV = level;
        EXPECT_THAT(attrs(servant), ElementsAre(100, expected, 0, 0)) << level;
    }
    holdings.isOpenServantIntensify = false;
    EXPECT_THAT(attrs(servant), ElementsAre(100, 50, 0, 0));
}

TEST_F(ServantRules, WivesSkillsActFromTheirFavourOrTheirPrerequisites)
{
    const Servant& servant = own(1);
    Wife& wife = marry(1);
    wife.favor = 499;
    wife.skillLevels = {1, 4, 1};
    EXPECT_THAT(attrs(servant), ElementsAre(100, 50, 0, 0));

    wife.favor = 9000;
    EXPECT_THAT(attrs(servant), ElementsAre(119, 56, 0, 0));
    wife.favor = 500;
    // Marrying wife 2 lifts force from 119 to 139, so that 20 depends on her and not on favour. It
    // is still there below when favour falls to 0, while the 19 is lost.
    marry(2);
    EXPECT_THAT(attrs(servant), ElementsAre(139, 56, 0, 0));
    EXPECT_DOUBLE_EQ(stats().getAttrParts(servant, force).fromWives, 39);

    wife.favor = 0;
    wife.skillLevels = {2, 4, 1};
    EXPECT_THAT(attrs(servant), ElementsAre(120, 1050, 1000, 0));
    EXPECT_THAT(attrs(own(2)), ElementsAre(100, 50, 0, 0));
}

TEST_F(ServantRules, AWifesSkillIsNamedByPositionOrByTheLastWithThatFavour)
{
    Wife& wife = marry(1);
    // A pair is a skill and its level. 3 is a position, 500 a favour that selects the second
    // skill, and 4 and 0 match nothing and are skipped.
    initSkill(tables.row<WifeRow>(1), wife, json("[[500, 3], [3, 5], [4, 9], [0, 9]]"));
    EXPECT_THAT(wife.skillLevels, ElementsAre(1, 3, 5));
}

TEST_F(ServantRules, FightValueAndOrder)
{
    own(1).lv = 2;
    // The force of 104 comes on top of 100000; with 0.15 more that is 115119.6, cut to 115119.
    EXPECT_EQ(stats().getFightValue(holdings.servants[1]), 100104);
    EXPECT_EQ(stats().getFightValue(holdings.servants[1], 0.15), 115119);

    own(2);
    own(59);
    std::vector ids{2, 59, 1};
    stats().sortServant(ids, static_cast<ServantOrder>(7));
    EXPECT_THAT(ids, ElementsAre(2, 59, 1));
    stats().sortServant(ids, ServantOrder::totalAttr);
    EXPECT_THAT(ids, ElementsAre(59, 1, 2));
    stats().sortServant(ids, ServantOrder::books);
    EXPECT_THAT(ids, ElementsAre(1, 2, 59));
}

TEST_F(ServantRules, ThePlayerHasTheExiledServantsTheHeirsAndTheSpousesOfTheMarried)
{
    own(1);
    // An exiled servant still counts. The heir adds his own 1, 2, 3, 4 at once, but his spouse's
    // 10 to 40 come in when the marriage is announced.
    holdings.exileServants = {1};
    Heir& heir = holdings.childs[1];
    heir.attributes = {1, 2, 3, 4};
    heir.family.attributes = {10, 20, 30, 40};
    heir.status = MarriageState::proposedToOne;
    EXPECT_THAT(stats().getPlayerAttrs().values, ElementsAre(101, 52, 3, 4));
    heir.status = MarriageState::announced;
    EXPECT_THAT(stats().getPlayerAttrs().values, ElementsAre(111, 72, 33, 44));
}

TEST_F(ServantRules, BooksAndSkillsCostExperienceUpToTheirCaps)
{
    Servant& servant = own(1);
    servant.bookExp = 399;
    servant.skillExp = 20;
    EXPECT_TRUE(canUpBookByExp(tables, servant, {1, 2}));
    EXPECT_FALSE(canUpBookByExp(tables, servant, {2, 2}));
    EXPECT_EQ(getBookUpNeedExp(tables, servant, {1, 3}), std::nullopt);
    EXPECT_EQ(getBookEffectInfo(tables, {2, 3}, getAcademyBonus(tables, 2)), "способности (Интеллект) +25");

    EXPECT_TRUE(canUpSkillByExp(tables, servant, ServantSkill::critRatio));
    EXPECT_EQ(getSkillUpNeedExp(tables, ServantSkill::critRatio, 2), 30);
    servant.skills[ServantSkill::critRatio] = 3;
    EXPECT_FALSE(canUpSkillByExp(tables, servant, ServantSkill::critRatio));
    EXPECT_DOUBLE_EQ(getCritRatio(tables, servant), 0.15);
    EXPECT_DOUBLE_EQ(getCritAdd(tables, servant), 0.1);
}

TEST(HaloRules, Descriptions)
{
    // The third number chooses percent with 2 or a plain amount with 1. The two names come out in
    // reverse order, and all four become one phrase.
    const std::pair<const char*, const char*> cases[] = {
        {"[1, [1], 2, 0, 5]", "мощь +5\u00a0%"},
        {"[1, [1, 3], 1, 0, 17.5]", "политика, мощь +17,5"},
        {"[1, [1, 2, 3, 4], 1, 0, 100]", "все характеристики +100"},
        {"[2, [1], 1, 0, 5]", ""},
    };
    for (const auto& [effect, text] : cases)
        EXPECT_EQ(getHaloTableToStr(HaloEffect::from(json(effect))), text);
}

TEST(HaloRules, TheServersFixedHalosAreComparedWithOurs)
{
    // A mismatch names the row and the position, counted from 1: a missing or surplus row is
    // reported at 1, a wrong fifth ratio at 5.
    const std::pair<const char*, std::optional<HaloMismatch>> cases[] = {
        {"[[1, [15, 30, 45, 60]], [2, [20, 40, 60, 80, 100]]]", std::nullopt},
        {"[[1, [15, 30, 45, 60]]]", {{2, 1}}},
        {"[[1, [15, 30, 45, 60]], [2, [20, 40, 60, 80, 90]]]", {{2, 5}}},
        {"[[1, [15, 30, 45, 60]], [2, [20, 40, 60, 80, 100]], [3, [15, 30, 45, 60]]]", {{3, 1}}},
    };
    for (const auto& [rows, mismatch] : cases)
        EXPECT_EQ(checkHaloData(*sampleTables({{"fixedHaloConfig", json(rows)}})), mismatch) << rows;
    EXPECT_EQ(checkHaloData(*loadServedTables()), std::nullopt);
}

} // namespace
