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
    storage.set({Shelf::recentPicks, "yaMen"}, *Value::parse(R"({"7":[[5,"Li"],"junk",[6,"Old"]]})"));
    chased.savaStorageDataNumber({6, "New"});
    EXPECT_EQ(stored(chased), R"({"7":[[6,"New"],[5,"Li"]]})");
}

} // namespace
