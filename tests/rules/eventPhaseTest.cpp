/*
 * Pins down, to the second, where the phases of a scheduled event begin and end. One schedule,
 * race, is put through getTimeStatus for the daily hours, getTimeStatus2 for the forming day and
 * contest, and getComputetime for settling, and nextChange has to agree with the boundaries of all
 * three. A PhaseOptions value chooses between variants of the comparisons, so one moment can have
 * different states under different options. The end of the file checks shop prices and purchase
 * limits.
 */
#include "rules/eventPhase.hpp"
#include "rules/eventShop.hpp"

#include <gtest/gtest.h>

namespace {

using namespace eventPhase;

constexpr Seconds day = 86400;
constexpr Seconds hour = 3600;

/// Starts at the beginning of day 10 and runs five days, with hours from 10 to 22 and an hour of settling.
const ActiveTimeDetail race{.smallType = 1,
                            .shownFrom = 10 * day,
                            .shownUntil = 17 * day,
                            .aStart = 10 * day,
                            .aEnd = 15 * day + 12 * hour,
                            .computeTime = hour,
                            .pStart = 10,
                            .pEnd = 22};

TEST(EventPhase, TheDailyWindowCountsTheEndAndTheClosingAsTheirOwnFirstSecond)
{
    struct Case {
        Seconds now;
        Status<Daily> status;
    };
    // Day 12 lies after the forming day and before the last day, so only the daily hours decide
    // here.
    const Seconds day12 = 12 * day;
    const Case cases[] = {
        {day12 + 9 * hour, {Daily::beforeHours, hour}},
        {day12 + 10 * hour, {Daily::inHours, 14 * hour}}, // to the day's boundary, not to the closing
        {day12 + 22 * hour - 1, {Daily::inHours, 2 * hour + 1}},
        {day12 + 22 * hour, {Daily::afterHours, 0}},
        {race.aEnd - 1, {Daily::inHours, 12 * hour + 1}},
        {race.aEnd, {Daily::over, 0}},
    };
    for (const Case& given : cases)
        EXPECT_EQ(getTimeStatus(race, given.now, horseRacePhases), given.status) << given.now;
}

TEST(EventPhase, TheFormingWindowNeedsASecondPastTheStartAndEndsOnlyAfterTheEnd)
{
    struct Case {
        Seconds now;
        Status<Forming> status;
    };
    // Here the comparisons are strict, so a boundary second still belongs to what came before it.
    // At 22:00 and at aEnd this function still says contest, while getTimeStatus has already moved
    // on to afterHours and over.
    const Case cases[] = {
        {race.aStart, {Forming::contest, race.aEnd - race.aStart}},
        {race.aStart + 1, {Forming::forming, day - 1}},
        {race.aStart + day, {Forming::forming, 0}},
        {race.aStart + day + 1, {Forming::contest, race.aEnd - race.aStart - day - 1}},
        {12 * day + 22 * hour, {Forming::contest, race.aEnd - 12 * day - 22 * hour}},
        {12 * day + 22 * hour + 1, {Forming::afterHours, 0}},
        {race.aEnd, {Forming::contest, 0}},
        {race.aEnd + 1, {Forming::over, 0}},
    };
    for (const Case& given : cases)
        EXPECT_EQ(getTimeStatus2(race, given.now, horseRacePhases), given.status) << given.now;
    // isEventOver sides with the forming window: at aEnd itself the event is not over yet,
    // although getTimeStatus says so.
    EXPECT_FALSE(isEventOver(race, race.aEnd, horseRacePhases));
    EXPECT_TRUE(isEventOver(race, race.aEnd + 1, horseRacePhases));
}

TEST(EventPhase, SettlingIsOverOnlyAfterItsLastSecond)
{
    // Settling ends at 13:00 of day 15, an hour after aEnd, and that second still counts as
    // settling.
    EXPECT_FALSE(getComputetime(race, race.aEnd + race.computeTime));
    EXPECT_TRUE(getComputetime(race, race.aEnd + race.computeTime + 1));
}

TEST(EventPhase, AllDayHoursGiveNeitherTheMorningNorTheEvening)
{
    ActiveTimeDetail allDay = race;
    allDay.pStart = 0;
    allDay.pEnd = 24;
    // Opening at 0 and closing at 24 make both ends of the hours fall on midnight, so the 48
    // half-hour samples must all be inside, the first one included.
    for (Seconds now = 12 * day; now < 13 * day; now += hour / 2)
        EXPECT_EQ(getTimeStatus(allDay, now, horseRacePhases).state, Daily::inHours) << now;
    // A moment on the boundary belongs to the day it starts.
    EXPECT_EQ(nextDayBoundary(12 * day), 13 * day);
}

TEST(EventPhase, TheVariationPointsMoveTheBoundaries)
{
    // These options choose the later alternative at both ends: over only after settling, and
    // closed only after the closing second. They also add a state before the start and offer the
    // event from shownFrom.
    const PhaseOptions strict{.overTest = OverTest::afterSettling,
                              .closingTest = ClosingTest::afterClosing,
                              .hasNotStarted = true,
                              .offerFrom = OfferFrom::shownFrom};
    ActiveTimeDetail shown = race;
    shown.shownFrom = race.aStart - 2 * day;
    // One hour after aEnd is the last second of settling, 13:00, so the event still runs and 11
    // hours remain of the day. One second later it is over.
    EXPECT_EQ(getTimeStatus(shown, race.aEnd + hour, strict), (Status<Daily>{Daily::inHours, 11 * hour}));
    EXPECT_EQ(getTimeStatus(shown, race.aEnd + hour + 1, strict).state, Daily::over);
    EXPECT_EQ(getTimeStatus(shown, 12 * day + 22 * hour, strict).state, Daily::inHours);
    EXPECT_EQ(getTimeStatus(shown, race.aStart - hour, strict), (Status<Daily>{Daily::notStarted, hour}));

    const PhaseOptions never{.closingTest = ClosingTest::none};
    EXPECT_EQ(getTimeStatus(race, 12 * day + 23 * hour, never).state, Daily::inHours);
    // Without a forming day the first day is contest time.
    EXPECT_EQ(getTimeStatus2(race, race.aStart + hour, never).state, Forming::contest);

    const ActiveTimeDetail rows[] = {race, shown};
    // The span leaves only race, whose shownFrom equals its start, so a day earlier nothing is
    // offered. With the second row, shown two days ahead, the icon appears, but only under options
    // that look at shownFrom.
    EXPECT_FALSE(getIsOpen(std::span(rows, 1), race.aStart - day, strict));
    EXPECT_TRUE(getIsOpen(rows, race.aStart - day, strict));
    EXPECT_FALSE(getIsOpen(rows, race.aStart - day, horseRacePhases));
}

TEST(EventPhase, AnyRowOffersTheIconAndNoRowsOfferNone)
{
    ActiveTimeDetail later = race;
    later.smallType = 2;
    // Only the start and the last shown day move. The copy keeps the aEnd of race, which now lies
    // before its own start, so it suits tests of offering and selection but not of phases.
    later.aStart = 30 * day;
    later.shownUntil = 40 * day;
    const ActiveTimeDetail rows[] = {race, later};
    EXPECT_TRUE(getIsOpen(rows, 35 * day, horseRacePhases));
    EXPECT_TRUE(getIsOpen(rows, race.shownUntil, horseRacePhases));
    // Both ends are checked against the gap between the rows: race is offered through the second
    // shownUntil itself, and later does not start before day 30.
    EXPECT_FALSE(getIsOpen(rows, race.shownUntil + 1, horseRacePhases));
    EXPECT_FALSE(getIsOpen({}, 35 * day, horseRacePhases));

    const ActiveTimeRow group{.activeType = 16, .activeDetail = {later, race}};
    // Under horseRacePhases the first detail is taken, whatever its smallType. Options that name a
    // smallType search for it and give a null pointer when no detail has it, as a null group also
    // does.
    EXPECT_EQ(scheduleOf(&group, horseRacePhases)->aStart, later.aStart);
    EXPECT_EQ(scheduleOf(&group, {.smallType = 1})->aStart, race.aStart);
    EXPECT_EQ(scheduleOf(&group, {.smallType = 7}), nullptr);
    EXPECT_EQ(scheduleOf(nullptr, horseRacePhases), nullptr);
}

TEST(EventPhase, TheNextChangeIsTheFirstSecondThatSaysSomethingElse)
{
    struct Case {
        Seconds now;
        std::optional<Seconds> next;
    };
    // A boundary that takes effect on its own second is returned as it is, and one that takes
    // effect only after it is returned one second later. That is why 22:00 brings two changes in a
    // row, first of the daily window and then of the forming-day window. The result lies after now
    // in these cases, and it is empty once settling has passed.
    const Case cases[] = {
        {10 * day + 5 * hour, 10 * day + 10 * hour},      // the hours open on the forming day
        {10 * day + 23 * hour, 11 * day},                 // after the hours, tomorrow's morning
        {11 * day, 11 * day + 1},                         // the forming day's last second
        {12 * day + 22 * hour - 1, 12 * day + 22 * hour}, // the daily window closes first
        {12 * day + 22 * hour, 12 * day + 22 * hour + 1}, // then the forming-day window
        {race.aEnd - hour, race.aEnd},                    // over for the day
        {race.aEnd, race.aEnd + 1},                       // over for the players
        {race.aEnd + 1, settledAt(race) + 1},             // settled
        {settledAt(race) + 1, std::nullopt},              // nothing changes any more
    };
    for (const Case& given : cases)
        EXPECT_EQ(nextChange(race, given.now, horseRacePhases), given.next) << given.now;
}

TEST(EventShop, AnExchangeCostsFivePercentMoreEachTimeRoundedUp)
{
    // 110.25 and 115.7625 round up.
    const Amount prices[] = {100, 105, 111, 116};
    for (int times = 0; times < 4; ++times)
        EXPECT_EQ(eventShop::exchangePrice(100, times), prices[times]) << times;
    // A free exchange stays free however often it is repeated.
    EXPECT_EQ(eventShop::exchangePrice(0, 3), 0);
}

TEST(EventShop, AnUnlimitedRowIsNeverSoldOut)
{
    EXPECT_TRUE(eventShop::isSoldOut(3, 3));
    EXPECT_FALSE(eventShop::isSoldOut(3, 2));
    // The limit is the first argument and the number bought the second. The unlimited value has to
    // be recognised before the two are compared.
    EXPECT_FALSE(eventShop::isSoldOut(eventShop::unlimited, 500));
    // Five bought of three allowed leaves zero, not minus two.
    EXPECT_EQ(eventShop::timesLeft(3, 5), 0);
}

} // namespace
