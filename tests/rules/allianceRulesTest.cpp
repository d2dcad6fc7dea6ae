/*
 * Checks the alliance rules at their borders: the boss's hours to the second, and what each
 * position may do to the others. Position 1 is the head, and a larger number is a lower rank.
 * Rights come from the sample tables, while names are compared with the content table, read by a
 * path relative to the working directory.
 */
#include "rules/allianceRules.hpp"
#include "support/sampleTables.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using namespace allianceRules;

constexpr Seconds day = 86400;
// A whole number of days, so it falls on midnight and at() gives a time of day.
constexpr Seconds someDay = 3000 * day;

Seconds at(int hours, int minutes, int seconds)
{
    return someDay + hours * 3600 + minutes * 60 + seconds;
}

TEST(AllianceRules, BossesWakeFromTheFiftyFourthMinuteOfTheDayToElevenAtNightBothIncluded)
{
    struct Case {
        Seconds now;
        bool isOpen;
    };
    const Case cases[] = {{at(0, 53, 19), false}, {at(0, 53, 20), true}, {at(23, 0, 0), true},
                          {at(23, 0, 1), false},  {at(0, 0, 0), false},  {at(12, 0, 0), true}};
    for (const Case& given : cases)
        EXPECT_EQ(isBossWakingHour(given.now), given.isOpen) << given.now - someDay;
}

TEST(AllianceRules, ABossEscapesHalfAnHourBeforeTheMidnightThatEndsItsDay)
{
    EXPECT_EQ(bossEscapeAt(at(1, 0, 0)), at(23, 30, 0));
    // 23:30 has passed, yet the answer stays on the same day; midnight itself already counts as
    // the next one.
    EXPECT_EQ(bossEscapeAt(at(23, 59, 59)), at(23, 30, 0));
    EXPECT_EQ(bossEscapeAt(someDay + day), at(23, 30, 0) + day);
}

TEST(AllianceRules, TheRightsAreThoseOfTheBuiltInPositions)
{
    const Tables tables = sampleTables();
    EXPECT_FALSE(rightsOf(*tables, 1).isAllianceQuit);
    EXPECT_TRUE(rightsOf(*tables, 1).isAllianceClose);
    EXPECT_TRUE(rightsOf(*tables, 2).isOpenBossWealth);
    EXPECT_TRUE(rightsOf(*tables, 3).isOpenBossGold);
    EXPECT_FALSE(rightsOf(*tables, 3).isOpenBossWealth);
    EXPECT_FALSE(rightsOf(*tables, 4).isOpenBossGold);
    EXPECT_FALSE(rightsOf(*tables, 0).isChangeInfo);
}

// Every screen names a position as the built-in table does, whose names hold the glossary's.
TEST(AllianceRules, APositionHasOneNameEverywhere)
{
    std::ifstream file("content/tables/alliancePosition.json");
    std::stringstream table;
    table << file.rdbuf();
    // The match iterators point into this string, so it has to outlive the loop.
    const std::string rows = table.str();
    const std::regex row(R"re(\[(\d+), "([^"]*)")re");
    int positions = 0;
    for (auto match = std::sregex_iterator(rows.begin(), rows.end(), row); match != std::sregex_iterator(); ++match) {
        ++positions;
        EXPECT_EQ(rankName(std::stoi((*match)[1].str())), (*match)[2].str());
    }
    // Without this count, a file that did not open would give no matches and the test would pass
    // unnoticed.
    EXPECT_EQ(positions, lowestPosition);
    EXPECT_EQ(rankName(0), "");
    EXPECT_EQ(rankName(5), "");
}

TEST(AllianceRules, OnlyTheHeadAppointsDeputiesAndNobodyTouchesHisEqualsOrBetters)
{
    const Tables tables = sampleTables();
    struct Case {
        int own, from, to;
        bool may;
    };
    // Position 3 appoints nobody, not even a 4 to its own rank. The last two cases refuse an
    // appointment that changes nothing and one that would make a second head.
    const Case cases[] = {{1, 4, 2, true},  {1, 2, 4, true},  {2, 4, 3, true},  {2, 3, 4, true},  {2, 4, 2, false},
                          {2, 2, 3, false}, {3, 4, 3, false}, {1, 1, 2, false}, {1, 4, 4, false}, {1, 4, 1, false}};
    for (const Case& given : cases)
        EXPECT_EQ(mayAppoint(*tables, given.own, given.from, given.to), given.may)
            << given.own << ": " << given.from << " → " << given.to;
    EXPECT_TRUE(mayExpel(*tables, 2, 3));
    EXPECT_FALSE(mayExpel(*tables, 2, 2));
    EXPECT_FALSE(mayExpel(*tables, 3, 4));
}

} // namespace
