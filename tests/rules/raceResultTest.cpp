/*
 * Takes race results through their text forms and back: stone fates hidden among decoys in thirty
 * slots, item uses as scrambled text, and the distance computed from uses and hits. The readers
 * answer std::nullopt for text or slots that do not fit.
 */
#include "rules/raceResult.hpp"

#include <gtest/gtest.h>

namespace race {
namespace {

Decoys threes()
{
    Decoys decoys;
    decoys.fill(3);
    return decoys;
}

} // namespace

TEST(RaceResult, StonesTakeTheirSlotsAndAStoneWithoutAValidSlotKeepsTheDecoy)
{
    using enum StoneFate;
    // Slots count from 0, so 29 is the last and both 30 and -1 are left out; a hit is written as 1
    // and a dodge as 2.
    const std::string text = flagText({hit, dodged, hit, hit}, {29, 0, 30, -1}, threes());
    EXPECT_EQ(text, "2,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,1");
    EXPECT_EQ(flagText({hit, dodged}, {4, 4}, threes()).substr(0, 10), "3,3,3,3,2,");
    EXPECT_EQ(flagText({}, {}, threes()), flagText({dodged}, {}, threes()));

    const auto flags = readFlags(text);
    ASSERT_TRUE(flags);
    EXPECT_EQ(hitsIn(*flags, {29, 0, 30, -1}, 4), 1);
    EXPECT_EQ(hitsIn(*flags, {29, 0, 5}, 3), std::nullopt) << "slot 5 holds a decoy";
    EXPECT_EQ(readFlags("1,2,3"), std::nullopt);
}

TEST(RaceResult, ScramblingIsUndoneWithTheSameKeyAndRefusesWhatItCouldNotHaveMade)
{
    const std::string uses = itemUseText({{488, 0}, {489, 2}, {490, 0}, {491, 1}});
    EXPECT_EQ(uses, "488,0;489,2;490,0;491,1");
    EXPECT_EQ(scramble("4", "d", 4), std::to_string(('4' ^ 'd') * 4));
    const std::string scrambled = scramble(uses, "development", 4);
    EXPECT_EQ(unscramble(scrambled, "development", 4), uses);
    EXPECT_EQ(readItemUses(*unscramble(scrambled, "development", 4)),
              (std::vector<ItemUse>{{488, 0}, {489, 2}, {490, 0}, {491, 1}}));
    // Each number must be a multiple of 4 whose quotient fits one character: 2000 / 4 is 500, too
    // large.
    for (const std::string_view broken : {"1,2", "4,x", "4,,8", "2000"})
        EXPECT_EQ(unscramble(broken, "development", 4), std::nullopt) << broken;
    EXPECT_EQ(readItemUses("488,-1"), std::nullopt);
    EXPECT_EQ(readItemUses("488;489,1"), std::nullopt);
}

TEST(RaceResult, TheServerCountsEachItemForAllItsSecondsAndNeverBelowNothing)
{
    const RaceSetup setup{
        .length = 60,
        .penalty = 50,
        .initialSpeed = 10,
        .items = {{.propID = 488, .speed = 2, .validSecond = 5}, {.propID = 489, .speed = 4, .validSecond = 3}}};
    EXPECT_EQ(countedMetres(setup, {{488, 2}, {489, 1}}, 1), 600 + 20 + 12 - 50);
    // Thirteen penalties make 650, more than the 600 metres run, so the result stops at 0.
    EXPECT_EQ(countedMetres(setup, {}, 13), 0);
}

} // namespace race
