/*
 * Checks the stored lists of recently picked players, kept apart for each role under one name. The
 * current userID chooses whose list is read or written, so the tests switch it between calls. They
 * compare the stored JSON as text, which fixes the order of the picks as well as their content.
 */
#include "gamelib/picks/recentPicks.hpp"

#include "support/modelFixture.hpp"

namespace {

using RecentPicksTest = ModelFixture;

std::string stored(const RecentPicks& list)
{
    return storageData().get({Shelf::recentPicks, list.listName}).dump();
}

TEST_F(RecentPicksTest, KeepsTheNewestOfEachRoleWithoutRepeats)
{
    constexpr RecentPicks sent{"shuYuan"};
    user.userID = 7;
    // With a limit of 3 the list goes 1; 2,1; 3,2,1; then the repeated 2 moves to the front,
    // 2,3,1; and 4 pushes out the oldest, leaving 4,2,3.
    for (const int id : {1, 2, 3, 2, 4})
        sent.savaStorageDataNumber({.id = id}, 3);
    EXPECT_TRUE(sent.holds(3));

    user.userID = 8;
    EXPECT_FALSE(sent.holds(3));
    sent.savaStorageDataNumber({.id = 9});
    EXPECT_EQ(stored(sent), R"({"7":[4,2,3],"8":[9]})");
}

TEST_F(RecentPicksTest, ReplacesANamedPickAndDropsWhatIsNoPick)
{
    constexpr RecentPicks chased{"yaMen"};
    user.userID = 7;
    // Saving cleans what was stored: the entry that is no pick goes, and the old name of 6 gives
    // way to the new one at the front.
    storage.set({Shelf::recentPicks, "yaMen"}, *Value::parse(R"({"7":[[5,"Li"],"junk",[6,"Old"]]})"));
    chased.savaStorageDataNumber({6, "New"});
    EXPECT_EQ(stored(chased), R"({"7":[[6,"New"],[5,"Li"]]})");
}

TEST_F(RecentPicksTest, AContestsListLastsUntilItsEnd)
{
    constexpr RecentPicks chased{"areaYaMen"};
    constexpr std::string_view ends = "areaYaMenTime";
    const auto endOf = [&] { return storageData().get({Shelf::recentPicks, ends}).dump(); };
    user.userID = 7;
    chased.forgetEndedContest(ends, 500, 100);
    EXPECT_EQ(endOf(), R"({"7":500})");
    chased.savaStorageDataNumber({6, "Li"});
    user.userID = 8;
    chased.savaStorageDataNumber({9, "Wu"});

    chased.forgetEndedContest(ends, 900, 100);
    EXPECT_EQ(endOf(), R"({"7":500,"8":900})");
    user.userID = 7;
    // At 499 the stored end, 500, still holds and the offered 900 is ignored. At 500 the contest
    // is over: the picks of both roles go, and role 7 takes the new end.
    chased.forgetEndedContest(ends, 900, 499);
    EXPECT_TRUE(chased.holds(6));
    chased.forgetEndedContest(ends, 900, 500);
    EXPECT_EQ(stored(chased), "{}");
    EXPECT_EQ(endOf(), R"({"7":900,"8":900})");

    // An end that is not a number counts as none, so the new one replaces it.
    storage.set({Shelf::recentPicks, ends}, *Value::parse(R"({"7":"soon"})"));
    chased.forgetEndedContest(ends, 1200, 1000);
    EXPECT_EQ(endOf(), R"({"7":1200})");
}

} // namespace
