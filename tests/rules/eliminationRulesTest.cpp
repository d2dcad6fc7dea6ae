/*
 * Follows one event through its phases: announcement, fights broken by two eliminations, final
 * stage and claims. Most tests go through phaseAt, which hands the shared schedule and elimination
 * rows to getWeedNumTime, and they probe the seconds around a boundary. The others feed the same
 * schedule or a phase into the functions for daily hours, zone marks, notices and the icon. The
 * constants depend on one another, so moving a day in the schedule shifts the expected remainders
 * as well.
 */
#include "rules/eliminationRules.hpp"

#include <gtest/gtest.h>

namespace elimination {
namespace {

constexpr Seconds day = 86400;
// Announced at day 1, fights from day 2 to the end of day 5, claims until day 7; fights from 10 to 22 each day.
const ActiveTimeDetail tribunal{.smallType = activeType,
                                .shownFrom = day,
                                .shownUntil = 7 * day,
                                .aStart = 2 * day,
                                .aEnd = 6 * day,
                                .computeTime = 600,
                                .pStart = 10,
                                .pEnd = 22};
// At day 3 the field is cut to 30 and at day 4 to 10. The order of the rows matters, because the
// first one not yet past decides the phase.
const std::vector<EliminationRow> eliminations{{.outTime = 3 * day, .outNum = 30, .outType = 1},
                                               {.outTime = 4 * day, .outNum = 10, .outType = 2}};

// The default of 40 survivors lies above both thresholds, so both eliminations have someone to
// settle. Before day 1 the result is empty unless gameOver is set, so tests that dereference it
// pick a later moment.
std::optional<PhaseInfo> phaseAt(Seconds now, int survivors = 40, bool gameOver = false)
{
    return getWeedNumTime(tribunal, eliminations, survivors, gameOver, now);
}

TEST(EliminationRules, ThePhaseWalksTheChainOfEliminations)
{
    // These two helpers fix the part of the result that comes from the elimination row. It stays
    // the same while waiting and while settling; only the phase and the seconds left differ.
    const auto first = [](Phase phase, Seconds left) {
        return PhaseInfo{.phase = phase, .left = left, .outType = 1, .outNum = 30, .outTime = 3 * day};
    };
    const auto second = [](Phase phase, Seconds left) {
        return PhaseInfo{.phase = phase, .left = left, .outType = 2, .outNum = 10, .outTime = 4 * day};
    };
    // 40 survivors: 10 beyond the first threshold settle in 3 s, 30 beyond the second in 9 s.
    const std::pair<Seconds, std::optional<PhaseInfo>> cases[] = {
        {day - 1, std::nullopt},
        {day, PhaseInfo{.phase = Phase::notStarted, .left = day, .outType = allSafe}},
        {2 * day, first(Phase::beforeElimination, day)},
        {3 * day - 1, first(Phase::beforeElimination, 1)},
        {3 * day, first(Phase::settling, 3)},
        {3 * day + 2, first(Phase::settling, 1)},
        {3 * day + 3, second(Phase::beforeElimination, day - 3)},
        {4 * day + 8, second(Phase::settling, 1)},
        {4 * day + 9, PhaseInfo{.phase = Phase::finalStage, .left = 2 * day - 9}},
        {6 * day, PhaseInfo{.phase = Phase::finalStage, .left = 0}},
        {6 * day + 1, PhaseInfo{.phase = Phase::over, .left = day - 1}},
    };
    // The seconds left run to the next boundary. At 3 * day + 3 settling has just ended, so day -
    // 3 remain until the second row; at 4 * day + 9 the final stage has 2 * day - 9 until aEnd;
    // after aEnd the count runs to shownUntil.
    for (const auto& [now, phase] : cases)
        EXPECT_EQ(phaseAt(now), phase) << now;
}

TEST(EliminationRules, ShortSettlingIsSkippedAndAShrinkingListEndsItEarly)
{
    // The expected values fit three tenths of a second for each survivor beyond 30, rounded up,
    // with results below three seconds dropped. 41 survivors give 3.3 and so 4, 37 give 2.1 and so
    // 3, while 36 give 1.8 and so 0.
    for (const auto& [survivors, settle] : {std::pair{36, 0}, {37, 3}, {40, 3}, {20, 0}, {41, 4}})
        EXPECT_EQ(settleSeconds(survivors, 30), settle) << survivors;
    EXPECT_EQ(phaseAt(3 * day + 1, 40)->phase, Phase::settling);
    // With 30 survivors nobody is beyond the threshold, so the same second that was settling for
    // 40 already belongs to the wait for the second row.
    EXPECT_EQ(phaseAt(3 * day + 1, 30)->phase, Phase::beforeElimination);
    EXPECT_EQ(phaseAt(3 * day + 1, 30)->outNum, 10);
}

TEST(EliminationRules, TheFirstRowNotYetPastDecidesEvenOutOfOrder)
{
    const std::vector<EliminationRow> shuffled{{.outTime = 4 * day, .outNum = 10, .outType = 2},
                                               {.outTime = 3 * day, .outNum = 30, .outType = 1}};
    EXPECT_EQ(getWeedNumTime(tribunal, shuffled, 40, false, 3 * day + 10)->outNum, 10);
    // Without elimination rows the event goes straight to its final stage once the fights have
    // started.
    EXPECT_EQ(getWeedNumTime(tribunal, {}, 40, false, 2 * day)->phase, Phase::finalStage);
}

TEST(EliminationRules, ALastAllianceEndsTheEventAtOnce)
{
    // The game-over flag outranks the schedule: even five seconds before the event is shown, the
    // phase is over instead of empty. The remainder runs to shownUntil, which at 3 * day leaves
    // four days.
    for (const Seconds now : {day - 5, day, 3 * day})
        EXPECT_EQ(phaseAt(now, 40, true), (PhaseInfo{.phase = Phase::over, .left = 7 * day - now})) << now;
}

TEST(EliminationRules, TheDailyWindowCountsOnlyBeforeAndInsideTheHours)
{
    using eventPhase::Daily;
    // Inside the hours the remainder runs to the end of the day, not to the closing: at 10:00 it
    // is 14 hours, although the fights stop at 22:00.
    const std::pair<Seconds, eventPhase::Status<Daily>> cases[] = {
        {day + 12 * 3600, {Daily::notStarted, 0}},
        {2 * day + 9 * 3600, {Daily::beforeHours, 3600}},
        {2 * day + 10 * 3600, {Daily::inHours, 14 * 3600}},
        {2 * day + 22 * 3600, {Daily::afterHours, 0}},
        {6 * day, {Daily::over, 0}},
    };
    for (const auto& [now, status] : cases)
        EXPECT_EQ(getTimeStatus2(tribunal, now), status) << now;
    // At the very end the fights still count as running while the day says over.
    EXPECT_EQ(phaseAt(6 * day)->phase, Phase::finalStage);
}

TEST(EliminationRules, ZoneMarksFollowTheKindOfElimination)
{
    struct Case {
        int outType, place;
        std::optional<int> mark;
    };
    // The threshold place itself is where the kinds differ: place 10 is still in zone 1 for type 1
    // but already in zone 2 for type 2. Types 0 and allSafe ignore the place, and an unknown type
    // such as 7 gets no mark.
    const Case cases[] = {{1, 10, 1}, {1, 11, 2},       {2, 9, 1},           {2, 10, 2},
                          {0, 99, 1}, {allSafe, 99, 1}, {7, 1, std::nullopt}};
    for (const auto& [outType, place, mark] : cases)
        EXPECT_EQ(zoneMark(outType, 10, place), mark) << outType << " " << place;
}

TEST(EliminationRules, NoticesDependOnThePhaseAndThePass)
{
    struct Case {
        Seconds now;
        std::optional<int> withPass, without;
    };
    // Settling at 3 * day has one notice whatever the pass, and the final stage at 5 * day has
    // none. The first case passes an empty phase on to noticeCode, which has to accept it.
    const Case cases[] = {{day - 1, std::nullopt, std::nullopt}, {day, 1, 2},        {2 * day, 3, 4}, {3 * day, 7, 7},
                          {5 * day, std::nullopt, std::nullopt}, {6 * day + 1, 5, 6}};
    for (const auto& [now, withPass, without] : cases) {
        EXPECT_EQ(noticeCode(phaseAt(now), true), withPass) << now;
        EXPECT_EQ(noticeCode(phaseAt(now), false), without) << now;
    }
}

TEST(EliminationRules, TheIconNeedsAStartedRowAndShowsThroughTheClaims)
{
    for (const auto& [now, open] : {std::pair{day - 1, false}, {day, true}, {7 * day, true}, {7 * day + 1, false}})
        EXPECT_EQ(getIsOpen(tribunal, now), open) << now;
    ActiveTimeDetail unstarted = tribunal;
    // Day 3 lies well inside the shown period, so the zero start alone is what hides the icon
    // here.
    unstarted.aStart = 0;
    EXPECT_FALSE(getIsOpen(unstarted, 3 * day));
    EXPECT_FALSE(getIsOpen(std::nullopt, 3 * day));
}

} // namespace
} // namespace elimination
