/*
 * Checks a timetable built from an activity row, its battle rows and the base settings, asked at
 * chosen seconds. Qualifiers are rows 1 to 4 at 10000 to 40000, playoff rounds are rows 5 to 7 at
 * 60000 to 80000. The lock falls 1800 s before a battle, counting ends 300 s after it and settling
 * 600 s after it, so many boundaries below are a battle time shifted by one of these. The shared
 * schedule is const; tests that need another table build their own.
 */
#include "rules/warSchedule.hpp"

#include <gtest/gtest.h>

namespace war {
namespace {

// Four qualifiers, then a playoff of eight: three rounds. Settling after a battle takes 600 s, the lock 30 minutes.
const ActiveTimeDetail warRow{.smallType = activeType,
                              .shownFrom = 1000,
                              .shownUntil = 120000,
                              .aStart = 1000,
                              .aEnd = 100000,
                              .computeTime = 600};
const WarBase base{.worshipPrice = 500, .lockMinutes = 30, .playoffSize = 8};

// A row is its warID, kind and time. IDs up to 4 leave qualifiers only, up to 6 two playoff
// rounds, and up to 9 the whole table with its row of kind 3.
std::vector<WarRoundRow> roundsUpTo(int last)
{
    // Shuffled, with a row of another kind, to show that the timetable sorts and filters.
    std::vector<WarRoundRow> rows{{3, 1, 30000}, {1, 1, 10000}, {9, 3, 95000}, {4, 1, 40000},
                                  {2, 1, 20000}, {5, 2, 60000}, {6, 2, 70000}, {7, 2, 80000}};
    std::erase_if(rows, [&](const WarRoundRow& row) { return row.warID > last; });
    return rows;
}

const Schedule schedule(warRow, roundsUpTo(9), base);

TEST(WarSchedule, TheTimetableSortsQualifiersThenKeepsAsManyPlayoffRoundsAsTheSizeHalves)
{
    // A size that is not a power of two rounds up: 12 needs 4 rounds, as 16 does.
    for (const auto& [size, rounds] : {std::pair{32, 5}, {16, 4}, {12, 4}, {8, 3}, {2, 1}, {1, 0}, {0, 0}})
        EXPECT_EQ(playoffRounds(size), rounds) << size;
    std::vector<int> order;
    for (const WarRoundRow& row : schedule.rounds())
        order.push_back(row.warID);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(schedule.auditionNum(), 4);
    EXPECT_EQ(schedule.finalRound(), 3);

    // A fourth playoff row is not played by a playoff of eight.
    auto extra = roundsUpTo(9);
    extra.push_back({8, 2, 90000});
    EXPECT_EQ(Schedule(warRow, extra, base).finalRound(), 3);
}

TEST(WarSchedule, TheRoundListHasATruceBetweenQualifiersAndPlayoff)
{
    // The truce is the entry with warID 0 and no title. It runs from the last qualifier at 40000
    // to the lock before the first playoff battle, 60000 - 1800 = 58200.
    const std::vector<RoundTip> expected{
        {1, 1, -1, 1, "Битва 1", 10000, 0},     {2, 1, -1, 2, "Битва 2", 20000, 0},
        {3, 1, -1, 3, "Битва 3", 30000, 0},     {4, 1, -1, 4, "Битва 4", 40000, 0},
        {0, 0, -1, 0, "", 40000, 60000 - 1800}, {5, 2, 0, 5, "Четвертьфинал", 60000, 0},
        {6, 2, 1, 6, "Полуфинал", 70000, 0},    {7, 2, 2, 7, "Финал", 80000, 0},
    };
    EXPECT_EQ(schedule.tips(), expected);
    // Without a playoff there is no truce.
    EXPECT_EQ(Schedule(warRow, roundsUpTo(4), base).tips().size(), 4U);
}

TEST(WarSchedule, ARoundIsNamedByTheRoundsLeftWithIt)
{
    // A bracket of 32: five rounds, the last of them the final.
    const std::tuple<int, std::string_view, std::string_view, std::string_view> names[] = {
        {5, "1/16 финала", "1/16 финала", "1/16 финала"},
        {4, "1/8 финала", "1/8 финала", "1/8 финала"},
        {3, "Четвертьфинал", "четвертьфинал", "четвертьфинале"},
        {2, "Полуфинал", "полуфинал", "полуфинале"},
        {1, "Финал", "финал", "финале"},
    };
    for (const auto& [left, title, into, at] : names) {
        EXPECT_EQ(roundName(left), title);
        EXPECT_EQ(roundName(left, RoundCase::into), into);
        EXPECT_EQ(roundName(left, RoundCase::at), at);
    }
    // From four rounds left upwards the name is the fraction 1/2^(left - 1), so 6 gives 1/32.
    EXPECT_EQ(roundName(6), "1/32 финала");
    const Schedule ofThirtyTwo(warRow, roundsUpTo(9), WarBase{.lockMinutes = 30, .playoffSize = 32});
    std::vector<std::string> titles;
    for (const RoundTip& tip : ofThirtyTwo.tips())
        titles.push_back(tip.title);
    // A table with three playoff rows plays the last three rounds of the bracket.
    EXPECT_EQ(std::vector(titles.end() - 3, titles.end()),
              (std::vector<std::string>{"Четвертьфинал", "Полуфинал", "Финал"}));
}

TEST(WarSchedule, TheDispatchPhaseFollowsTheLockAndTheCountingWindow)
{
    // The first lock falls at 10000 - 1800 = 8200, a second that still gives 0, and 8201 gives 1.
    // The later boundaries belong to the new phase instead: 40000 + 300 = 40300 already gives 3,
    // and the playoff lock at 58200 already gives 2.
    const std::pair<Seconds, int> cases[] = {
        {999, 1},   {1000, 0},  {8200, 0},  {8201, 1},  {40299, 1},
        {40300, 3}, {58199, 3}, {58200, 2}, {99999, 2}, {100000, -1},
    };
    for (const auto& [now, phase] : cases)
        EXPECT_EQ(schedule.dispatchPhase(now), phase) << now;
    EXPECT_EQ(schedule.warType(8201), 1);
    EXPECT_EQ(schedule.warType(40300), 2);
}

TEST(WarSchedule, TheBannerFollowsTheSettlingOfTheRow)
{
    const std::string qualifying = "В отборе определяются 8 сильнейших\u00a0союзов: они выходят в четвертьфинал";
    // From the start on, the last field counts the alliances still in: 8 until the quarter-final
    // settles at 60000 + 600, then 4, 2 and 1. The fighting flag is not yet set at 10000, the
    // second of the first battle, but it is at 60000.
    const std::pair<Seconds, Stage> cases[] = {
        {999, {6, 999, "Событие ещё не началось", false, 999}},
        {10000, {0, 0, qualifying, false, 8}},
        {10001, {1, 1, qualifying, true, 8}},
        {10600, {1, 2, qualifying, false, 8}},
        // The rows count for 300 s, the banner for the row's 600.
        {40599, {1, 4, qualifying, true, 8}},
        {40600, {3, 5, "Четвертьфинал: победители выходят в полуфинал", false, 8}},
        {60000, {3, 5, "Четвертьфинал: победители выходят в полуфинал", true, 8}},
        {60600, {2, 6, "Полуфинал: победители выходят в финал", false, 4}},
        {70600, {2, 7, "Финал: победитель становится чемпионом", false, 2}},
        {80600, {4, 7, "Окончание события", false, 1}},
        {100000, {5, -1, "Событие завершено", false, 1}},
    };
    for (const auto& [now, stage] : cases)
        EXPECT_EQ(schedule.stage(now), stage) << now;
    EXPECT_EQ(qualifierText(16, 4), "В отборе определяются 16 сильнейших\u00a0союзов: они выходят в 1/8 финала");
    EXPECT_EQ(qualifierText(2, 1), "В отборе определяются 2 сильнейших\u00a0союза: они выходят в финал");
    // An empty timetable ends at once.
    EXPECT_EQ(Schedule(warRow, {}, base).stage(5000).status, 4);
}

TEST(WarSchedule, RoundMarksAndTheNextRound)
{
    // The first mark is the last round whose counting is over, the second the last round already
    // locked. At 20000 - 1800 = 18200 round 2 is locked and round 1 counted, hence {1, 2}.
    const std::pair<Seconds, RoundMarks> marks[] = {{8199, {0, 0}},  {8200, {0, 1}},  {10299, {0, 1}},
                                                    {10300, {1, 1}}, {18200, {1, 2}}, {80300, {7, 7}}};
    for (const auto& [now, expected] : marks)
        EXPECT_EQ(schedule.marks(now), expected) << now;
    // A round counts as begun in its own battle second; after the last battle the result is one
    // past the last warID.
    for (const auto& [at, next] : {std::pair<Seconds, int>{9999, 1}, {10000, 2}, {79999, 7}, {80000, 8}})
        EXPECT_EQ(schedule.nextRound(at), next) << at;
}

TEST(WarSchedule, RankRewardsOpenAfterTheirSettling)
{
    // The second number is the seconds to the next boundary. For kind 1 these are 40000 - 1001 =
    // 38999 to the last qualifier, 40600 - 40001 = 599 to its settling and 120000 - 40601 = 79399
    // to the end of display. Kind 3 has no window.
    const std::tuple<int, Seconds, Countdown> windows[] = {
        {1, 1000, {}},       {1, 1001, {3, 38999}},   {1, 40000, {3, 0}}, {1, 40001, {2, 599}}, {1, 40601, {1, 79399}},
        {2, 100600, {2, 0}}, {2, 100601, {1, 19399}}, {2, 120001, {}},    {3, 50000, {}},
    };
    for (const auto& [kind, now, expected] : windows)
        EXPECT_EQ(schedule.claimWindow(kind, now), expected) << kind << " " << now;
    // The pair runs opposite to the kinds: its second flag turns 1 with kind 1 at 40601, its first
    // with kind 2 at 100601.
    const std::pair<Seconds, std::pair<int, int>> flags[] = {
        {39999, {2, 2}}, {40600, {0, 0}}, {40601, {0, 1}}, {100601, {1, 1}}, {120000, {0, 0}}};
    for (const auto& [now, expected] : flags)
        EXPECT_EQ(schedule.claimFlags(now), expected) << now;
}

TEST(WarSchedule, ABracketRoundCountsDownToItsBattleThenItsResult)
{
    // States 0 and 5 carry the battle's absolute time, 1 and 2 the seconds left: 60000 - 45000 =
    // 15000, then 600 of settling. Round 6 stays in state 5 while round 5 is still ahead. After
    // shownUntil the result falls back to state 0.
    const std::tuple<int, Seconds, Countdown> cases[] = {
        {5, 1000, {0, 60000}}, {5, 30000, {5, 60000}}, {5, 45000, {1, 15000}},
        {5, 60000, {2, 600}},  {5, 60600, {3, 0}},     {6, 45000, {5, 70000}},
        {9, 45000, {4, 0}},    {1, 30000, {0, 0}},     {5, 120001, {0, 60000}},
    };
    for (const auto& [index, now, expected] : cases)
        EXPECT_EQ(schedule.bracketRound(index, now), expected) << index << " " << now;
}

TEST(WarSchedule, TheFinalFourFollowsTheTablesLastThreePlayoffRows)
{
    // Once the semi-final has settled, the count turns to the final: 80000 - 70600 = 9400.
    const std::pair<Seconds, Countdown> cases[] = {
        {1000, {0, 70000}}, {50000, {7, 70000}}, {65000, {1, 5000}}, {70000, {2, 600}},
        {70600, {3, 9400}}, {80000, {4, 600}},   {80600, {8, 0}},
    };
    for (const auto& [now, expected] : cases)
        EXPECT_EQ(schedule.finalFour(now), expected) << now;
    // Two playoff rows give no final four.
    EXPECT_EQ(Schedule(warRow, roundsUpTo(6), WarBase{.lockMinutes = 30, .playoffSize = 4}).finalFour(65000),
              std::nullopt);
    // A playoff row the timetable drops still counts as the last, with no time.
    auto extra = roundsUpTo(9);
    extra.push_back({8, 2, 90000});
    // With four playoff rows the last three are 6, 7 and 8, so the semi-final is now row 7 at
    // 80000, 5000 s after 75000.
    EXPECT_EQ(Schedule(warRow, extra, base).finalFour(75000), (Countdown{1, 5000}));
}

TEST(WarSchedule, TheRankTipFollowsTheAllianceThroughThePlayoff)
{
    const std::string advance = "Поздравляем! Ваш союз ";
    // The third value is the round that was lost, or -1. Once the qualifiers are over, rank 9 is
    // beyond the playoff of 8 and rank 0 is no place, so both are out. At 100000 the tip still
    // speaks of round 6, where this alliance lost, and not of the final.
    const std::tuple<Seconds, int, int, RankTip> cases[] = {
        {1000, 3, -1, {"8 сильнейших\u00a0союзов отбора выходят в четвертьфинал", "ffc000", 7, 0}},
        {45000, 3, -1, {advance + "выходит в четвертьфинал!", "2dbf00", 6, 4}},
        {45000, 9, -1, {"Увы, но ваш союз выбывает!", "ff0000", -1, 4}},
        {45000, 0, -1, {"Увы, но ваш союз выбывает!", "ff0000", -1, 4}},
        {65000, 1, -1, {advance + "выходит в полуфинал!", "2dbf00", 6, 5}},
        {65000, 2, 5, {"Увы, ваш союз завершает борьбу в четвертьфинале", "ff0000", 0, 5}},
        {75000, 1, -1, {advance + "выходит в финал!", "2dbf00", 6, 6}},
        {80300, 1, -1, {advance + "становится чемпионом!", "2dbf00", 5, 7}},
        {80300, 2, 7, {advance + "становится вице-чемпионом!", "2dbf00", 5, 7}},
        {100000, 3, 6, {"Увы, ваш союз завершает борьбу в полуфинале", "ff0000", 1, 6}},
    };
    for (const auto& [now, rank, failed, expected] : cases)
        EXPECT_EQ(schedule.rankTip(now, rank, failed), expected) << now << " " << rank;
}

} // namespace
} // namespace war
