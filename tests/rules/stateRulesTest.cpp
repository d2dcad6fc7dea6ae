/*
 * Checks the level bonuses, settings and regained issues of the state rules against small tables
 * built in memory. The helper stateTables supplies the bonus table and lets a test replace only
 * the base settings. Times are passed in as plain seconds, so no test depends on the clock.
 */
#include "rules/stateRules.hpp"
#include "support/sampleTables.hpp"

#include <gtest/gtest.h>

namespace {

using namespace stateRules;

Tables stateTables(
    std::string_view baseConfig = R"([500, 60, 24, 8, 999, 20, "Внесите подать", 24, 72, null, null, "", 6, 8, 40])")
{
    // Each countryConfig row is a kind followed by its levels, and a level starts with its number,
    // value and cost. Kinds 2, 3, 5 and 6 hold fractions, which getLevelNum returns as
    // percentages.
    return sampleTables(json(std::string(R"({"countryBaseConfig": )") + std::string(baseConfig) + R"(,
        "countryConfig": [[1, [[1, 5, 100, 0], [2, 10, 300, 0]]],
                          [2, [[1, 0.05, 200, 0], [2, 0.07, 400, 0]]],
                          [3, [[1, 0.01, 150, 0]]],
                          [4, [[1, 5, 80, 0], [2, 10, 320, 0]]],
                          [5, [[1, 0.05, 500, 0]]],
                          [6, [[1, 0.03, 600, 2]]]]})"));
}

TEST(StateRules, BonusLevelsGiveTheirValueAndCost)
{
    const Tables tables = stateTables();
    struct Case {
        int kind;
        int level;
        bool withoutBase;
        LevelNum expected;
    };
    // Kind 4 adds the base of 20 from the settings unless withoutBase is set, so level 2 gives 10
    // + 20 = 30. An unknown kind or level answers -1 for both numbers.
    const Case cases[] = {
        {4, 0, false, {20, 0}}, // the base cap
        {4, 0, true, {0, 0}},    {4, 2, false, {30, 320}}, {4, 2, true, {10, 320}},
        {1, 0, false, {0, 0}},   {1, 2, false, {10, 300}}, // gold, not a percentage
        {2, 1, false, {5, 200}}, {3, 1, false, {1, 150}},  {5, 1, false, {5, 500}},
        {6, 1, false, {3, 600}}, // a servant's kind is a percentage too
        {2, 3, false, {-1, -1}}, {9, 1, false, {-1, -1}},
    };
    for (const Case& given : cases) {
        const LevelNum got = getLevelNum(*tables, given.kind, given.level, given.withoutBase);
        EXPECT_DOUBLE_EQ(got.value, given.expected.value) << given.kind << "/" << given.level;
        EXPECT_EQ(got.cost, given.expected.cost) << given.kind << "/" << given.level;
    }
}

TEST(StateRules, PercentagesAreWrittenInTheirShortestForm)
{
    const Tables tables = stateTables();
    EXPECT_EQ(levelText(getLevelNum(*tables, 2, 1).value), "5");
    // The product lies slightly above 7 in binary floating point, so the text must be rounded to
    // come out as "7".
    EXPECT_NE(0.07 * 100, 7.0);
    EXPECT_EQ(levelText(getLevelNum(*tables, 2, 2).value), "7");
}

TEST(StateRules, OnlyTheServantsKindsStrengthenServants)
{
    // Of the four, only kind 6 contributes. The key 2 is the last number of its level entry, and
    // the value stays the fraction 0.03, not a percentage.
    const auto bonuses = servantBonuses(*stateTables(), {{2, 1}, {6, 1}, {9, 1}, {5, 1}});
    ASSERT_EQ(bonuses.size(), 1U);
    EXPECT_DOUBLE_EQ(bonuses.at(2), 0.03);
    EXPECT_TRUE(servantBonuses(*stateTables(), {{6, 0}, {6, 2}}).empty()); // no level, and one past the table
}

TEST(StateRules, AbsentSettingsTakeTheirDefaults)
{
    const StateSettings given = StateSettings::from(*stateTables());
    EXPECT_EQ(given.issues, 2);
    EXPECT_EQ(given.regainHours, 12);
    EXPECT_EQ(given.edictText, "Внесите подать");
    EXPECT_EQ(given.textLength, 40);

    const StateSettings shorter = StateSettings::from(*stateTables("[500, 60, 24, 8, 999]"));
    EXPECT_EQ(shorter.edictText, "Срочно внесите подать");
    EXPECT_EQ(shorter.basePopulation, 0);
    // With no base in the short settings row, kind 4 gives the level's own 10.
    EXPECT_EQ(getLevelNum(*stateTables("[500, 60, 24, 8, 999]"), 4, 2).value, 10);
}

TEST(StateRules, OverdueEdictsComeBackOneStepAtATime)
{
    constexpr Seconds now = 1'000'000, period = 12 * 3600;
    // Two regains are due, at now - period and at now. Each step grants one and moves nextAt a
    // full period from its old value, not from the current time.
    IssueCounter counter{.left = 0, .nextAt = now - period, .most = 2, .regainHours = 12};
    EXPECT_TRUE(counter.step(now));
    EXPECT_EQ(counter.left, 1);
    EXPECT_EQ(counter.nextAt, now);
    EXPECT_TRUE(counter.step(now));
    EXPECT_EQ(counter.left, 2);
    EXPECT_FALSE(counter.step(now + 10 * period)); // never above the most

    IssueCounter server{.left = 0, .nextAt = now - period, .most = 2, .regainHours = 12};
    server.catchUp(now);
    EXPECT_EQ(server.left, 2);
}

TEST(StateRules, AnIssueDelaysTheNextRegainByAFullPeriod)
{
    constexpr Seconds now = 1'000'000, period = 12 * 3600;
    IssueCounter counter = IssueCounter::full(StateSettings::from(*stateTables()));
    counter.spend(now);
    // The later spend sets the wait, so the regain is due at now + 60 + period, and a second check
    // at that moment grants nothing more.
    counter.spend(now + 60);
    EXPECT_EQ(counter.left, 0);
    EXPECT_FALSE(counter.step(now + period));
    EXPECT_TRUE(counter.step(now + 60 + period));
    EXPECT_EQ(counter.left, 1);
    EXPECT_FALSE(counter.step(now + 60 + period));
}

} // namespace
