/*
 * Checks the time windows, target pictures and reward marks of a festival event. festivalDays
 * supplies one schedule that the phase, use and target tests probe around its boundaries, the
 * phase test through the options from phasesOf. The reward tests need no clock: they pass in
 * whether the event is over, together with a Standing made of a place and a claim state.
 */
#include "rules/multiActive.hpp"

#include <gtest/gtest.h>

namespace {

using namespace multiActive;
using eventPhase::Daily;

constexpr Seconds day = 86400;
constexpr Seconds hour = 3600;
constexpr int festival = 7;

/// Runs from day 10 to noon of day 14, settles for two hours, pays until day 16; hours from 10 to 20.
ActiveTimeDetail festivalDays()
{
    return {.smallType = festival,
            .shownFrom = 9 * day,
            .shownUntil = 16 * day,
            .aStart = 10 * day,
            .aEnd = 14 * day + 12 * hour,
            .computeTime = 2 * hour,
            .pStart = 10,
            .pEnd = 20};
}

TEST(MultiActive, TheEventIsOverOnlyAfterItsSettlingAndHasNoStateAfterTheHours)
{
    const ActiveTimeDetail schedule = festivalDays();
    struct Case {
        Seconds now;
        eventPhase::Status<Daily> status;
    };
    const Seconds day11 = 11 * day;
    // The remainder runs to midnight, and the closing at 20:00 does not change the state, so 21:00
    // still has three hours left. Two hours of settling after aEnd end at 14:00 of day 14; that
    // second still counts as running with ten hours left, and the next one is over.
    const Case cases[] = {
        {day11 + 9 * hour, {Daily::beforeHours, hour}},          {day11 + 10 * hour, {Daily::inHours, 14 * hour}},
        {day11 + 21 * hour, {Daily::inHours, 3 * hour}},    // after the closing, still in
        {9 * day + 12 * hour, {Daily::inHours, 12 * hour}}, // shown before it runs: aStart is not looked at
        {schedule.aEnd + 2 * hour, {Daily::inHours, 10 * hour}}, {schedule.aEnd + 2 * hour + 1, {Daily::over, 0}},
    };
    for (const Case& it : cases)
        EXPECT_EQ(eventPhase::getTimeStatus(schedule, it.now, phasesOf(festival)), it.status) << it.now;
}

TEST(MultiActive, AUseIsAllowedFromTheOpeningToTheClosingBothIncludedAndTheTargetGoesAtTheClosing)
{
    const ActiveTimeDetail schedule = festivalDays();
    struct Case {
        Seconds now;
        UseWindow window;
        BossStatus boss;
    };
    const Seconds day11 = 11 * day;
    // The two rules part at the closing second: at 20:00 sharp a use is still allowed although the
    // target is already gone. One second later the use is closed as well.
    const Case cases[] = {
        {day11 + 10 * hour - 1, UseWindow::notBegun, BossStatus::standing},
        {day11 + 10 * hour, UseWindow::allowed, BossStatus::standing},
        {day11 + 20 * hour - 1, UseWindow::allowed, BossStatus::standing},
        {day11 + 20 * hour, UseWindow::allowed, BossStatus::gone},
        {day11 + 20 * hour + 1, UseWindow::closed, BossStatus::gone},
    };
    for (const Case& it : cases) {
        EXPECT_EQ(useWindow(schedule, it.now), it.window) << it.now - day11;
        EXPECT_EQ(bossStatus(schedule, it.now), it.boss) << it.now - day11;
    }
}

TEST(MultiActive, TheTargetsPictureFollowsTheHourWithFourMarksOrTheUsualOnes)
{
    // A list of four marks is used as given, and only its hours differ here. A list of three is
    // ignored as a whole, and the usual marks apply.
    const std::vector<HourMark> own{{6, 0}, {8, 0}, {10, 0}, {22, 0}};
    const std::vector<HourMark> three{{1, 0}, {2, 0}, {3, 0}};
    struct Case {
        const std::vector<HourMark>* marks;
        int hour;
        int picture;
    };
    // The picture drops from 4 to 1 as marks are passed, and a mark counts from its own hour on.
    // With the list of four, 7 gives 4, 8 gives 3, 10 gives 2 and 22 gives 1. The usual marks make
    // the same steps at 12, 15 and 18.
    const Case cases[] = {
        {&three, 8, 4},  {&three, 9, 4},  {&three, 11, 4}, {&three, 12, 3}, {&three, 14, 3},
        {&three, 15, 2}, {&three, 17, 2}, {&three, 18, 1}, {&three, 23, 1}, {&own, 7, 4},
        {&own, 8, 3},    {&own, 10, 2},   {&own, 21, 2},   {&own, 22, 1},
    };
    for (const Case& it : cases)
        EXPECT_EQ(imageType(*it.marks, it.hour), it.picture) << it.marks->size() << " marks at " << it.hour;
}

TEST(MultiActive, ARewardWaitsOnlyOverClaimableAndWithinTheBands)
{
    constexpr int personalLast = 20, allianceLast = 5;
    const Standing inBands{placeOf(Value(3)), ClaimState::claimable};
    const Standing outside{placeOf(Value(21)), ClaimState::claimable};
    // A place can arrive as a number or as text. Text that holds no number gives no place, and an
    // unranked standing never lights the mark even when it is claimable.
    const Standing unranked{placeOf(Value("Без рейтинга")), ClaimState::claimable};
    const Standing claimed{placeOf(Value("2")), ClaimState::claimed};
    const Standing unmet{placeOf(Value(1)), ClaimState::unmet};
    EXPECT_EQ(placeOf(Value("")), std::nullopt);
    EXPECT_EQ(placeOf(Value("12")), 12);

    EXPECT_TRUE(isRed(inBands, personalLast, true));
    EXPECT_FALSE(isRed(inBands, personalLast, false));
    // Each of these fails for one reason alone: place 21 lies beyond the last band of 20, the
    // second has no place, and the other two are well placed but not claimable.
    for (const Standing& none : {outside, unranked, claimed, unmet})
        EXPECT_FALSE(isRed(none, personalLast, true));
    // One side is enough: the personal standing has no place, but alliance place 4 is within 5 and
    // claimable.
    EXPECT_TRUE(getRed(unranked, personalLast, Standing{4, ClaimState::claimable}, allianceLast, true));
    EXPECT_FALSE(getRed(claimed, personalLast, Standing{4, ClaimState::claimed}, allianceLast, true));
    // Both standings would qualify here, so only the event not being over keeps the mark off.
    EXPECT_FALSE(getRed(inBands, personalLast, inBands, allianceLast, false));
}

} // namespace
