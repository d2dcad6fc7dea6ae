/*
 * Compares FightRandom with fixed sequences, so a change to the generator's arithmetic or to the
 * number of steps per draw shows up at once.
 */
#include "rules/fightRandom.hpp"

#include <gtest/gtest.h>

TEST(FightRandom, DrawsTheServersSequence)
{
    FightRandom random;
    for (const int expected : {10333332, 11663483, 980350, 25941629, 15489264})
        EXPECT_EQ(random.randomNext(), expected);
    EXPECT_EQ(FightRandom(123456789).randomNext(), 22867712);
    // This seed exceeds 1 by a multiple of 42949672 and draws the same first number as the default
    // seed.
    EXPECT_EQ(FightRandom(1 + 42949672LL * 100'000'000'000).randomNext(), 10333332);
}

TEST(FightRandom, EveryKindOfDrawAdvancesOnce)
{
    FightRandom random(1);
    // A bounded draw is the raw number modulo the bound, plus one: 10333332 gives 33 for 100, and
    // 11663483 gives 3484 for 10000. The range therefore runs from 1 to the bound.
    EXPECT_EQ(random.randomNext(100), 33);
    EXPECT_EQ(random.randomNext(10000), 3484);
    EXPECT_EQ(random.randomFloat(0.9, 1.1), 0.9980351);
    EXPECT_EQ(random.randomNext(1), 1);
    EXPECT_EQ(random.getRandomseed(), 25941629);
}
