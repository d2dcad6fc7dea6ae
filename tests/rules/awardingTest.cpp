/*
 * Applies award entries to a small set of holdings and checks the result, the adding up of costs
 * and the flat record of what is held. An entry is four numbers: a kind, an ID, a field and an
 * amount. The fixture's holdings are copied for each case, so no case sees the changes of another.
 */
#include "rules/awarding.hpp"

#include "rules/servantRules.hpp"
#include "support/sampleTables.hpp"

#include <gmock/gmock.h>

namespace {

constexpr Seconds now = 5000;

struct Awarding : testing::Test {
    Awarding()
    {
        start.money = 300;
        start.props[12] = {.number = 5, .getTime = 1};
        start.servants[1] = newServant(tables, 1);
        start.servants[1].lv = 4;
        start.wives[1] = newWife(tables, 1);
    }

    const Tables snapshot = sampleTables();
    // Bound to what snapshot holds, so snapshot has to be declared before it.
    const TableSet& tables = *snapshot;
    Holdings start;
};

TEST_F(Awarding, EachEntryChangesWhatItNamesAndNothingElse)
{
    // Most amounts are added, but some are set: honour 62 and then 63 ends at 63. Money stops at 0
    // (300 - 500), while exp may fall to -7. Numbers may come as strings and may exceed 32 bits.
    // The last two cases change nothing: a servant or wife already held, a level or favour for one
    // not held, unknown IDs and unhandled kinds.
    const std::pair<const char*, std::function<void(Holdings&)>> cases[] = {
        {"[[1, 2, 0, -500]]", [](auto& held) { held.money = 0; }},
        {R"([[1, 1, 0, 1], ["1", "3", "9", "9000000000"], [1, 4, 0, 3]])",
         [](auto& held) { held.soldier = 1, held.food = 9'000'000'000, held.gold = 3; }},
        {"[[1, 5, 0, -7], [1, 6, 0, 2]]", [](auto& held) { held.exp = -7, held.officeLV = 2; }},
        {"[[1, 11, 0, 62], [1, 11, 0, 63], [1, 21, 0, 4], [1, 22, 0, 5]]",
         [](auto& held) { held.honorID = 63, held.figureID = 4, held.headID = 5; }},
        {"[[1, 12, 0, 1], [1, 13, 0, 2], [1, 14, 0, 3]]",
         [](auto& held) { held.alliance = {.contribution = 1, .contributionAll = 1, .exp = 2, .wealth = 3}; }},
        {"[[2, 12, 0, -3]]", [](auto& held) { held.props[12] = {2, now}; }},
        {"[[3, 1, 6, 2], [3, 1, 6, 1]]", [](auto& held) { held.servants[1].props[10] = 3; }},
        {"[[3, 1, 9, 1], [3, 1, 10, 2]]", [](auto& held) { held.servants[1].lv = 5, held.servants[1].exp = 2; }},
        {"[[3, 1, 11, 3], [3, 1, 12, 4]]",
         [](auto& held) { held.servants[1].bookExp = 3, held.servants[1].skillExp = 4; }},
        {"[[3, 2, 17, 0]]", [&](auto& held) { held.servants[2] = newServant(tables, 2); }},
        {"[[4, 1, 1, 10], [4, 1, 2, 1], [4, 1, 3, 7]]",
         [](auto& held) { held.wives[1].favor = 20, held.wives[1].charm = 5, held.wives[1].exp = 7; }},
        {"[[4, 2, 4, 1]]", [&](auto& held) { held.wives[2] = newWife(tables, 2); }},
        {"[[6, 1, 0, 2], [6, 2, 0, 1]]", [](auto& held) { held.moneyLV = 3, held.foodLV = 2; }},
        {"[[8, 1011, 0, 2], [8, 1011, 0, 2]]", [](auto& held) { held.skinProps[1011] = 4; }},
        {"[[3, 1, 17, 1], [3, 2, 9, 1], [4, 2, 1, 1], [4, 1, 4, 1]]", [](auto&) {}},
        {"[[2, 777, 0, 1], [3, 777, 17, 1], [4, 777, 4, 1], [1, 9, 0, 1], [5, 1, 1, 1], [40, 1, 1, 1]]", [](auto&) {}},
    };
    for (const auto& [awards, change] : cases) {
        Holdings actual = start;
        Holdings expected = start;
        applyAwards(tables, actual, awardsFrom(json(awards)), now);
        change(expected);
        // Whole holdings are compared, so a change to a field the case does not name fails too.
        EXPECT_TRUE(actual == expected) << awards;
    }
}

TEST_F(Awarding, CostsOfOneThingAreAddedUpBeforeTheyAreCompared)
{
    // For money the third number is ignored and written back as 0, so 5 and 6 merge into 11. For a
    // servant it names the field, so 9 and 10 stay apart.
    EXPECT_EQ(toValue(conbineFormat(awardsFrom(json("[[1, 2, 1, 5], [3, 1, 9, 1], [1, 2, 2, 6], [3, 1, 10, 1]]")))),
              json("[[1, 2, 0, 11], [3, 1, 9, 1], [3, 1, 10, 1]]"));
    EXPECT_TRUE(start.canAfford(awardsFrom(json("[[1, 2, 0, 300], [2, 12, 0, 5]]"))));
    // Each 3 alone would fit into the 5 held, but together they need 6. An exact match, as in the
    // line above, is enough.
    EXPECT_FALSE(start.canAfford(awardsFrom(json("[[2, 12, 0, 3], [2, 12, 0, 3]]"))));
    EXPECT_FALSE(start.canAfford({AwardEntry::outfit(1011)}));
}

TEST_F(Awarding, TheFlatRecordDoesNotTellNoneLeftFromNeverHeld)
{
    start.props[13].number = 0;
    start.childs[1].attributes = {0, 8, 0, 0};
    // Zero amounts are left out, so props.13 does not appear and the child shows only brains.
    // Dumping both sides makes the literal's line breaks irrelevant.
    EXPECT_EQ(holdingsOf(start).dump(), json(R"({"money": 300, "vipLV": 1, "props.12": 5, "childs.1.brains": 8,
        "servants.1.lv": 4, "servants.1.books.1": 1, "servants.1.books.2": 1,
        "servants.1.skills.1": 1, "servants.1.skills.2": 1, "servants.1.honorID": 1, "wives.1.favor": 10,
        "wives.1.charm": 4, "wives.1.place": 1, "wives.1.skills.1": 1, "wives.1.skills.2": 1, "wives.1.skills.3": 1})")
                                            .dump());
}

} // namespace
