/*
 * Checks how a war rank turns into awards: lowestRewarded gives the last paid place, isInBand
 * tests a rank that arrives as text, and rewardFor picks the list by rank and position.
 */
#include "rules/warRewards.hpp"

#include <gtest/gtest.h>

namespace war {
namespace {

const std::vector<WarAwardBand> bands{
    {.min = 1,
     .max = 1,
     .reward2 = {{.position = 1, .reward = {AwardEntry::item(71, 3)}},
                 {.position = 2, .reward = {AwardEntry::item(45)}}}},
    {.min = 2, .max = 8, .reward2 = {{.position = 1, .reward = {AwardEntry::item(71)}}}},
};

TEST(WarRewards, OnlyANumberedPlaceWithinTheLastBandEarns)
{
    // 8 is the max of the last band; an empty table gives 0.
    EXPECT_EQ(lowestRewarded(bands), 8);
    EXPECT_EQ(lowestRewarded({}), 0);
    // The whole text has to be a number: "3a" fails although 3 lies inside the second band.
    for (const auto& [rank, isIn] : {std::pair{"1", true},
                                     {"8", true},
                                     {"9", false},
                                     {"0", false},
                                     {"10000+", false},
                                     {"", false},
                                     {"3a", false},
                                     {"-2", false}})
        EXPECT_EQ(isInBand(rank, bands), isIn) << rank;
}

TEST(WarRewards, TheHeadTakesTheFirstEntryAndEveryOtherMemberTheSecond)
{
    EXPECT_EQ(rewardFor(bands, 1, 1), (Awards{AwardEntry::item(71, 3)}));
    for (const int position : {2, 3, 4})
        EXPECT_EQ(rewardFor(bands, 1, position), (Awards{AwardEntry::item(45)})) << position;
    // A band that pays one list pays it to everyone.
    EXPECT_EQ(rewardFor(bands, 5, 4), (Awards{AwardEntry::item(71)}));
    // Place 9 is past the last band and yields an empty list.
    EXPECT_TRUE(rewardFor(bands, 9, 1).empty());
}

} // namespace
} // namespace war
