/*
 * Checks the day's table and the questions asked of it. dayTable turns a moment and the window
 * rows into absolute times, and isRunning, armyPhase and bossPhase compare a moment with that
 * table. The first row supplies the army's window and the second the boss's.
 */
#include "rules/raidDay.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;
// A whole number of days, so the expected times can be written as plain offsets from it.
constexpr Seconds midnight = 20000 * day;
constexpr std::array<RaidRow, 2> windows{{{.pStart = 12, .pEnd = 14}, {.pStart = 20, .pEnd = 24}}};

TEST(RaidDay, TheTableOfADayCountsItsWindowsBackFromTheNextMidnight)
{
    const raidDay::RaidDayTable expected{.dayEnd = midnight + day,
                                         .dayStart = midnight + 1,
                                         .armyStart = midnight + 12 * hour,
                                         .armyEnd = midnight + 14 * hour,
                                         .bossStart = midnight + 20 * hour,
                                         .bossEnd = midnight + day};
    for (const Seconds now : {midnight, midnight + 1, midnight + 13 * hour, midnight + day - 1})
        EXPECT_EQ(raidDay::dayTable(now, windows), expected) << now - midnight;
    // Midnight belongs to the day that it opens, so the end moves on by a day at once.
    EXPECT_EQ(raidDay::dayTable(midnight + day, windows).dayEnd, midnight + 2 * day);
}

TEST(RaidDay, AWindowRunsOnlyStrictlyInsideItsHours)
{
    const raidDay::RaidDayTable today = raidDay::dayTable(midnight, windows);
    const struct {
        Seconds at;
        bool running;
        raidDay::Phase army;
        raidDay::Phase boss;
    } cases[] = {
        {12 * hour - 1, false, raidDay::Phase::before, raidDay::Phase::before},
        {12 * hour, false, raidDay::Phase::running, raidDay::Phase::before},
        {12 * hour + 1, true, raidDay::Phase::running, raidDay::Phase::before},
        {14 * hour - 1, true, raidDay::Phase::running, raidDay::Phase::before},
        {14 * hour, false, raidDay::Phase::after, raidDay::Phase::before},
        {20 * hour + 1, true, raidDay::Phase::after, raidDay::Phase::running},
        {day - 1, true, raidDay::Phase::after, raidDay::Phase::running},
    };
    // At 12:00 sharp the army's phase is already running while isRunning still says no, and at
    // 14:00 the phase is after, so neither answer can stand in for the other.
    for (const auto& each : cases) {
        const Seconds now = midnight + each.at;
        EXPECT_EQ(raidDay::isRunning(today, now), each.running) << each.at;
        EXPECT_EQ(raidDay::armyPhase(today, now), each.army) << each.at;
        EXPECT_EQ(raidDay::bossPhase(today, now), each.boss) << each.at;
    }
}

TEST(RaidDay, WithoutWindowsNothingRuns)
{
    const raidDay::RaidDayTable today = raidDay::dayTable(midnight + hour, {});
    EXPECT_FALSE(raidDay::isRunning(today, midnight + 13 * hour));
}

} // namespace
