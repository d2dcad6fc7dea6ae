/*
 * Drives a RaceRun step by step and checks stone fates, score, speed, scroll and item counters.
 * Time is counted in steps, with stepsPerSecond turning seconds into steps, and swipes or item
 * uses take place between two steps. Speeds and counters are read in mid-run, while whole races
 * are stepped until isTailOver() reports the end.
 */
#include "rules/raceRun.hpp"

#include <gtest/gtest.h>

namespace race {
namespace {

RaceSetup oneStone(int second = 3)
{
    return {.length = 10, .penalty = 50, .initialSpeed = 10, .barrierShowTime = {second}};
}

/// Runs the steps up to `step` of the run, counted from its start.
void runTo(RaceRun& run, int step)
{
    while (run.stepsDone() < step)
        run.step();
}

// swipeStep counts from the stone's second, 3. Running on to second 8 leaves time for the stone to
// meet the horse or pass, so its fate is settled when read.
bool isHitWithSwipeAt(int swipeStep)
{
    RaceRun run(oneStone());
    runTo(run, 3 * stepsPerSecond + swipeStep);
    run.swipe();
    runTo(run, 8 * stepsPerSecond);
    return run.fates().front() == StoneFate::hit;
}

} // namespace

TEST(RaceRun, AGroundedHorseIsTouchedBetweenItsEdgesAndARiseOfTenClears)
{
    // The edges lie between 86.6 and 86.8 and between 233.2 and 233.4, with 160 in the middle.
    // Height is a y that shrinks upwards: 910 is ten above the ground at 920.
    for (const auto [x, y, isTouched] : {std::tuple{86.6, 920.0, false},
                                         {86.8, 920.0, true},
                                         {160.0, 920.0, true},
                                         {233.2, 920.0, true},
                                         {233.4, 920.0, false},
                                         {160.0, 910.0, false},
                                         {160.0, 911.0, true}})
        EXPECT_EQ(isTouching(x, y), isTouched) << x << ", " << y;
}

TEST(RaceRun, TheJumpRisesInSixHundredMillisecondsAndFallsInThree)
{
    EXPECT_DOUBLE_EQ(jumpHeight(0), 920);
    EXPECT_DOUBLE_EQ(jumpHeight(300), 835);
    EXPECT_DOUBLE_EQ(jumpHeight(600), 750);
    EXPECT_DOUBLE_EQ(jumpHeight(750), 835);
    EXPECT_DOUBLE_EQ(jumpHeight(900), 920);
}

TEST(RaceRun, ASwipeDodgesFromTheFortyEighthToTheEightyThirdStepAfterTheStonesSecond)
{
    for (int swipe = 30; swipe <= 100; ++swipe)
        EXPECT_EQ(isHitWithSwipeAt(swipe), swipe < 48 || swipe > 83) << swipe;
}

TEST(RaceRun, AHitCostsThePenaltyAndStopsTheTrackForASecondWhileTheScoreGrows)
{
    RaceRun run(oneStone());
    int hitStep = 0;
    while (!run.isTailOver())
        if (run.step().isHit)
            hitStep = run.stepsDone();
    // A hit at step 84 agrees with the last useful swipe after step 83. Without a hit, hitStep
    // would stay 0, and the assertion stops the test before the second run relies on it.
    ASSERT_EQ(hitStep, 3 * stepsPerSecond + 84);
    // Ten seconds at speed 10 count in full, including the second for which the track stood still.
    EXPECT_EQ(run.topTitleScore(), 10 * 10 - 50);
    EXPECT_EQ(run.fates(), std::vector{StoneFate::hit});

    RaceRun stopped(oneStone());
    runTo(stopped, hitStep);
    const double scrolled = stopped.trackScrolled();
    const double stone = stopped.stoneX();
    runTo(stopped, hitStep + hitStopSteps - 1);
    EXPECT_EQ(stopped.trackScrolled(), scrolled);
    EXPECT_EQ(stopped.stoneX(), stone);
    EXPECT_TRUE(stopped.isInHitStop());
    stopped.step();
    EXPECT_FALSE(stopped.isInHitStop());
}

TEST(RaceRun, SecondsCloseTogetherMakeOneStoneAndOneAtTheLastSecondNeverArrives)
{
    RaceRun run({.length = 10, .penalty = 5, .initialSpeed = 1, .barrierShowTime = {2, 3, 10, 11}});
    while (!run.isTailOver())
        run.step();
    // Nobody swipes here, so dodged also stands for a stone that never touched the horse; four
    // seconds leave three fates and a single penalty.
    EXPECT_EQ(run.fates(), (std::vector{StoneFate::dodged, StoneFate::hit, StoneFate::dodged}));
    EXPECT_EQ(run.topTitleScore(), 10 - 5);
}

TEST(RaceRun, AnItemSpeedsTheHorseForItsSecondsAndWaitsOutItsCoolDown)
{
    const RaceItem item{.propID = 488, .speed = 5, .validSecond = 3, .cd = 10, .scroll = 1, .count = 2};
    RaceRun run({.length = 20, .initialSpeed = 10, .items = {item, {.propID = 489, .speed = 9, .count = 0}}});
    EXPECT_TRUE(run.useItem(0));
    EXPECT_FALSE(run.useItem(0));
    EXPECT_FALSE(run.useItem(1));
    EXPECT_EQ(run.presentSpeed(), 15);
    EXPECT_EQ(run.changeMoveSpeed(), baseScroll + 1);
    runTo(run, 3 * stepsPerSecond);
    EXPECT_EQ(run.topTitleScore(), 3 * 15);
    EXPECT_EQ(run.presentSpeed(), 10);
    EXPECT_EQ(run.changeMoveSpeed(), baseScroll);
    EXPECT_EQ(run.cooldownSecondsLeft(0), 7);
    runTo(run, 10 * stepsPerSecond);
    EXPECT_TRUE(run.useItem(0));
    EXPECT_EQ(run.itemCount(0), 0);
    EXPECT_EQ(run.itemUses(0), 2);
}

TEST(RaceRun, EffectsOfAShortCoolDownAddUpAndPracticeItemsNeverRunOut)
{
    const RaceItem item{.propID = 491, .speed = 4, .validSecond = 5, .cd = 2, .scroll = 3, .count = 0};
    RaceRun run({.length = 20, .initialSpeed = 1, .items = {item}, .isPractice = true});
    EXPECT_TRUE(run.useItem(0));
    runTo(run, 2 * stepsPerSecond);
    EXPECT_TRUE(run.useItem(0));
    // The second use comes at second 2 while the first lasts until 5, so the speed is 1 + 4 + 4;
    // by second 7 both have ended.
    EXPECT_EQ(run.presentSpeed(), 9);
    EXPECT_EQ(run.changeMoveSpeed(), baseScroll + 6);
    EXPECT_EQ(run.itemCount(0), 99);
    runTo(run, 7 * stepsPerSecond);
    EXPECT_EQ(run.presentSpeed(), 1);
}

TEST(RaceRun, ASecondSwipeWithinASecondOfAJumpDoesNothing)
{
    RaceRun run(oneStone());
    EXPECT_TRUE(run.swipe());
    runTo(run, stepsPerSecond - 1);
    EXPECT_FALSE(run.swipe());
    run.step();
    EXPECT_TRUE(run.swipe());
}

} // namespace race
