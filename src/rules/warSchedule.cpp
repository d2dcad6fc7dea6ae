/*
 * Builds the alliance war's timetable from the tables and tells, for a given moment, which phase,
 * round, countdown or message applies. The constructor puts the qualifiers and then the playoff
 * rounds into one list, `sorted`, with `qualifiers` marking the border; round indices run through
 * it from 1. buildTips prepares the entries that rankTip later walks. dispatchPhase, marks and
 * rankTip go by the lock and `countingTime`, while stage and the countdowns go by the schedule
 * row's `computeTime`, so their borders need not fall together.
 */
#include "rules/warSchedule.hpp"

#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/tableSet.hpp"
#include "util/russian.hpp"

#include <algorithm>

namespace war {

int playoffRounds(int playoffSize)
{
    // A size that is no power of two rounds up: twelve alliances need four rounds.
    int rounds = 0;
    // Halved as a double to keep the fraction: 12, 6, 3 and 1.5 are four rounds, where whole
    // numbers would stop after three.
    for (double size = playoffSize; size > 1; size /= 2)
        ++rounds;
    return rounds;
}

std::string roundName(int roundsLeft, RoundCase form)
{
    // Four rounds left give 1 << 3, "1/8 финала". The limit of 30 keeps the shift within an int.
    if (roundsLeft > 3)
        return "1/" + std::to_string(1 << std::min(roundsLeft - 1, 30)) + " финала";
    constexpr std::string_view titles[] = {"Финал", "Полуфинал", "Четвертьфинал"};
    constexpr std::string_view words[] = {"финал", "полуфинал", "четвертьфинал"};
    // One round left is the final at index 0, and anything below 1 is read as the final too.
    const auto at = static_cast<std::size_t>(std::max(roundsLeft, 1) - 1);
    if (form == RoundCase::title)
        return std::string(titles[at]);
    // The ending makes the form that follows "в" for a place: "полуфинал" becomes "полуфинале".
    return std::string(words[at]) + (form == RoundCase::at ? "е" : "");
}

std::string qualifierText(int playoffSize, int rounds)
{
    return "В отборе определяются " + russian::counted(playoffSize, strongestAlliances) + ": они выходят в " +
           roundName(rounds, RoundCase::into);
}

namespace {

/// The banner's line while a playoff round is played.
std::string roundText(int roundsLeft)
{
    // The final has no next round to name, so it gets its own sentence.
    if (roundsLeft <= 1)
        return "Финал: победитель становится чемпионом";
    return roundName(roundsLeft) + ": победители выходят в " + roundName(roundsLeft - 1, RoundCase::into);
}

} // namespace

WarBase baseOf(const TableSet& tables)
{
    const auto figures = tables.table<WarBaseRow>();
    const auto figure = [&](int position) {
        const WarBaseRow* row = figures.find(position);
        // A missing row reads as 0, so an empty table gives a price, lock and playoff size of 0.
        return row ? row->value : 0;
    };
    return {.worshipPrice = figure(1),
            .lockMinutes = static_cast<int>(figure(2)),
            .playoffSize = static_cast<int>(figure(3))};
}

std::optional<ActiveTimeDetail> scheduleOf(const TableSet& tables)
{
    // There is no early exit: of several matching rows the last one counts.
    std::optional<ActiveTimeDetail> found;
    if (const auto* group = tables.find<ActiveTimeRow>(scheduleGroup))
        for (const ActiveTimeDetail& row : group->activeDetail)
            if (row.smallType == activeType)
                found = row;
    return found;
}

// Rounds of any other race type are left out. The span is only read here and its rows are copied,
// so it need not outlive the constructor.
Schedule::Schedule(ActiveTimeDetail row, std::span<const WarRoundRow> rounds, WarBase base)
    : activeRow(row), warBase(base)
{
    std::vector<WarRoundRow> playoffRows;
    for (const WarRoundRow& round : rounds) {
        if (round.raceType == static_cast<int>(RaceType::qualifier))
            sorted.push_back(round);
        else if (round.raceType == static_cast<int>(RaceType::playoff)) {
            playoffRows.push_back(round);
            // Every playoff round's ID goes in, in table order and before the cut below; finalFour
            // counts back from the end of this list.
            playoffIDs.push_back(round.warID);
        }
    }
    // Stable, so rounds with equal times keep their table order.
    std::ranges::stable_sort(sorted, {}, &WarRoundRow::raceTime);
    std::ranges::stable_sort(playoffRows, {}, &WarRoundRow::raceTime);
    qualifiers = static_cast<int>(sorted.size());
    // Only the earliest rounds that the playoff size needs are kept: a size of 12 needs four, so
    // six rows lose their last two.
    const auto kept = std::min<std::ptrdiff_t>(playoffRounds(base.playoffSize), std::ssize(playoffRows));
    sorted.insert(sorted.end(), playoffRows.begin(), playoffRows.begin() + kept);
    // Has to come last, as it reads the finished list, the qualifier count and the lock.
    buildTips();
}

Schedule Schedule::of(const TableSet& tables)
{
    const auto rows = tables.table<WarRoundRow>().rows();
    return {scheduleOf(tables).value_or(ActiveTimeDetail{}), std::vector<WarRoundRow>(rows.begin(), rows.end()),
            baseOf(tables)};
}

void Schedule::buildTips()
{
    const int last = static_cast<int>(sorted.size());
    int level = 0;
    for (int index = 1; index <= last; ++index) {
        const WarRoundRow& round = sorted[index - 1];
        if (index <= qualifiers) {
            roundTips.push_back({.warID = round.warID,
                                 .kind = 1,
                                 .index = index,
                                 .title = "Битва " + std::to_string(index),
                                 .from = round.raceTime});
            // An extra entry for the truce, from the last qualifier to the lock of the first
            // playoff round. It makes positions in `roundTips` differ from round indices, so use a
            // tip's own `index`.
            if (index < last && index == qualifiers)
                roundTips.push_back({.from = round.raceTime, .until = raceTime(index + 1) - warBase.lock()});
            continue;
        }
        // Counts the rounds left including this one: with four qualifiers and three playoff
        // rounds, index 5 gives 3, the quarterfinal, and index 7 gives 1, the final.
        const std::string title = roundName(last - index + 1);
        roundTips.push_back(
            {.warID = round.warID, .kind = 2, .level = level, .index = index, .title = title, .from = round.raceTime});
        ++level;
    }
}

std::span<const WarRoundRow> Schedule::playoff() const
{
    return std::span(sorted).subspan(qualifiers);
}

const WarRoundRow* Schedule::round(int index) const
{
    return index >= 1 && index <= std::ssize(sorted) ? &sorted[index - 1] : nullptr;
}

Seconds Schedule::raceTime(int index) const
{
    const WarRoundRow* found = round(index);
    return found ? found->raceTime : 0;
}

int Schedule::indexOf(int warID) const
{
    // Turns the position into an index from 1; an unknown ID gives 0, for which round() returns
    // null.
    const auto found = std::ranges::find(sorted, warID, &WarRoundRow::warID);
    return found == sorted.end() ? 0 : static_cast<int>(found - sorted.begin()) + 1;
}

Seconds Schedule::playoffTime(int warID) const
{
    const auto kept = playoff();
    const auto found = std::ranges::find(kept, warID, &WarRoundRow::warID);
    return found == kept.end() ? 0 : found->raceTime;
}

// The phases are -1 once the event has ended, 0 until the first qualifier locks, 1 until the last
// qualifier is counted, 3 for the truce, 2 from the lock of the first playoff round, and -2 when
// none of these fits.
int Schedule::dispatchPhase(Seconds now) const
{
    const Seconds lock = warBase.lock();
    if (activeRow.aEnd <= now)
        return -1;
    if (activeRow.shownFrom <= now && now <= firstQualifier() - lock)
        return 0;
    const int last = static_cast<int>(sorted.size());
    for (int index = 1; index <= last; ++index) {
        const Seconds race = raceTime(index);
        if (index <= qualifiers && now < race + countingTime)
            return 1;
        // The lock of the first playoff round ends the truce in its own second.
        if (index > qualifiers && race - lock <= now)
            return 2;
        // With the first playoff race at 5000 and a lock of 600, the truce holds up to 4399 and
        // phase 2 begins at 4400. The test above has already kept the counting of the last
        // qualifier out of it.
        if (index == qualifiers && index < last && race < now && now < raceTime(index + 1) - lock)
            return 3;
    }
    return -2;
}

int Schedule::warType(Seconds now) const
{
    const int phase = dispatchPhase(now);
    // Everything outside the first two phases counts as 2, including the time after the end.
    return phase == 0 || phase == 1 ? 1 : 2;
}

// The tests run in order and each relies on the earlier ones having failed, so they can't be
// reordered freely.
Stage Schedule::stage(Seconds now) const
{
    const Seconds settle = activeRow.computeTime;
    const int size = warBase.playoffSize;
    if (activeRow.aEnd <= now)
        return {.status = 5, .index = -1, .text = "Событие завершено", .cut = 1};
    if (now < activeRow.shownFrom)
        return {.status = 6, .index = 999, .text = "Событие ещё не началось", .cut = 999};
    // Goes by the race and not by its lock, so status 0 lasts longer than phase 0 of dispatchPhase
    // by the length of the lock.
    if (now <= firstQualifier())
        return {.status = 0, .index = 0, .text = qualifierText(size, finalRound()), .cut = size};
    for (int index = 1; index <= qualifiers; ++index)
        if (now < raceTime(index) + settle)
            return {.status = 1,
                    .index = index,
                    .text = qualifierText(size, finalRound()),
                    .isCounting = raceTime(index) <= now,
                    .cut = size};
    const int last = static_cast<int>(sorted.size());
    for (int index = qualifiers + 1; index <= last; ++index) {
        const int step = index - qualifiers;
        const Seconds race = raceTime(index);
        // A playoff round's turn runs from the settling of the round before to its own. With races
        // at 1000 and 2000 and a settling of 100, that is 1100 to 2099, counting from 2000 on.
        const Seconds previous = step == 1 ? lastQualifier() : raceTime(index - 1);
        if (now < previous + settle || race + settle <= now)
            continue;
        if (step == 1)
            return {.status = 3,
                    .index = index,
                    .text = roundText(last - index + 1),
                    .isCounting = race <= now,
                    .cut = size};
        // The field halves with each round after the first: a size of 16 gives 8 in the second
        // round and 4 in the third.
        return {.status = 2,
                .index = index,
                .text = roundText(last - index + 1),
                .isCounting = race <= now,
                .cut = size >> (step - 1)};
    }
    return {.status = 4, .index = last, .text = "Окончание события", .cut = size >> finalRound()};
}

Countdown Schedule::claimWindow(int kind, Seconds now) const
{
    if (kind != 1 && kind != 2)
        return {};
    const Seconds end = kind == 1 ? lastQualifier() : activeRow.aEnd;
    // With an end at 1000, a settling of 100 and `shownUntil` at 5000, the moment 1040 gives {2,
    // 60} and 1101 gives {1, 3899}.
    const Seconds settled = end + activeRow.computeTime;
    if (settled < now && now <= activeRow.shownUntil)
        return {1, activeRow.shownUntil - now};
    if (end < now && now <= settled)
        return {2, settled - now};
    if (activeRow.shownFrom < now && now <= end)
        return {3, end - now};
    return {};
}

std::pair<int, int> Schedule::claimFlags(Seconds now) const
{
    // Before the last qualifier both flags are 2; from then on 1 means claimable and 0 not.
    if (now < lastQualifier())
        return {2, 2};
    const Seconds settle = activeRow.computeTime;
    const auto flag = [&](Seconds end) { return end + settle < now && now < activeRow.shownUntil ? 1 : 0; };
    // The order is the reverse of claimWindow's kinds: first the reward tied to the event's end,
    // then the qualifiers'.
    return {flag(activeRow.aEnd), flag(lastQualifier())};
}

// States 0 and 5 carry the moment of the race itself, while 1 and 2 carry the seconds left until
// the race and until its result.
Countdown Schedule::bracketRound(int index, Seconds now) const
{
    const Seconds race = raceTime(index);
    if (now <= activeRow.aStart || activeRow.shownUntil < now)
        return {0, race};
    if (!round(index))
        return {4, 0};
    // The first round has no predecessor to wait for, so it gets an empty countdown.
    if (index == 1)
        return {};
    const Seconds previous = raceTime(index - 1);
    const Seconds result = race + activeRow.computeTime;
    if (now < lastQualifier() || now <= previous)
        return {5, race};
    if (now < race)
        return {1, race - now};
    if (now < result)
        return {2, result - now};
    return {3, 0};
}

std::optional<Countdown> Schedule::finalFour(Seconds now) const
{
    const auto fromEnd = [&](std::size_t back) {
        // Gives 0 when there are too few rounds, and also when the constructor's cut dropped that
        // round, because playoffTime searches only the kept ones.
        return playoffIDs.size() >= back ? playoffTime(playoffIDs[playoffIDs.size() - back]) : 0;
    };
    const Seconds third = fromEnd(3), semifinal = fromEnd(2), final = fromEnd(1);
    if (now <= activeRow.aStart || activeRow.shownUntil < now)
        return Countdown{0, semifinal};
    if (third == 0)
        return std::nullopt;
    const Seconds settle = activeRow.computeTime;
    const Seconds last = playoff().empty() ? 0 : playoff().back().raceTime;
    if (now < lastQualifier() || now < third)
        return Countdown{7, semifinal};
    // The first moment still ahead decides: with the semifinal at 1000 and a settling of 100, 1030
    // gives {2, 70}. When `last` is the same race as `final`, states 5 and 6 are never reached.
    const std::pair<Seconds, int> steps[] = {{semifinal, 1}, {semifinal + settle, 2}, {final, 3}, {final + settle, 4},
                                             {last, 5},      {last + settle, 6}};
    for (const auto& [until, state] : steps)
        if (now < until)
            return Countdown{state, until - now};
    return Countdown{8, 0};
}

// The two marks move separately: a round is locked before its race and counted only after it, so
// `locked` can be ahead of `counted`.
RoundMarks Schedule::marks(Seconds now) const
{
    RoundMarks found;
    const Seconds lock = warBase.lock();
    for (int index = 1; index <= std::ssize(sorted); ++index) {
        if (raceTime(index) + countingTime <= now)
            found.counted = index;
        if (raceTime(index) - lock <= now)
            found.locked = index;
    }
    return found;
}

int Schedule::nextRound(Seconds at) const
{
    int started = 0;
    // A round starting exactly at that moment counts as started. After the last round the result
    // is one past the end, where round() returns null.
    for (int index = 1; index <= std::ssize(sorted); ++index)
        if (raceTime(index) <= at)
            started = index;
    return started + 1;
}

RankTip Schedule::rankTip(Seconds now, int rank, int failedWarID) const
{
    constexpr std::string_view good = "2dbf00", bad = "ff0000";
    const int size = warBase.playoffSize, last = static_cast<int>(sorted.size()), phase = dispatchPhase(now);
    const std::string out = "Увы, но ваш союз выбывает!";
    if (phase == 0 || phase == 1)
        return {russian::counted(size, strongestAlliances) + " отбора выходят в " +
                    roundName(finalRound(), RoundCase::into),
                "ffc000", 7, marks(now).counted};
    if (phase != 2 && phase != 3 && phase != -1)
        return {"", "ffa000", 8, last};
    // Rank 0 is treated like a rank below the cut.
    if (rank > size || rank == 0)
        return {out, std::string(bad), -1, qualifiers};
    const bool isSettled = raceTime(last) + countingTime <= now;
    if (isSettled && (rank == 1 || rank == 2))
        return {rank == 1 ? "Поздравляем! Ваш союз становится чемпионом!"
                          : "Поздравляем! Ваш союз становится вице-чемпионом!",
                std::string(good), 5, last};
    // The event has ended but the final is not yet counted, so the top two are told only that they
    // are in it.
    if (phase == -1 && rank <= 2)
        return {"Поздравляем! Ваш союз выходит в финал!", std::string(good), 6, last - 1};
    const auto roundsLeft = [&](const RoundTip& tip) { return last - tip.index + 1; };
    const auto stoppedAt = [&](const RoundTip& tip) {
        return RankTip{"Увы, ваш союз завершает борьбу в " + roundName(roundsLeft(tip), RoundCase::at),
                       std::string(bad), tip.level, qualifiers + tip.level + 1};
    };
    const auto reached = [&](const RoundTip& tip) {
        return "Поздравляем! Ваш союз выходит в " + roundName(roundsLeft(tip), RoundCase::into) + "!";
    };
    for (const RoundTip& tip : roundTips) {
        if (tip.kind != 2)
            continue;
        // After the end the clock no longer matters; only the round in which the alliance lost is
        // looked for.
        if (phase == -1) {
            if (tip.warID == failedWarID)
                return stoppedAt(tip);
            continue;
        }
        const Seconds race = raceTime(tip.index);
        // A round is announced from the race before it until its own is counted. For the first
        // playoff round the race before is the last qualifier.
        if (raceTime(tip.index - 1) <= now && now < race + countingTime) {
            // Compared by address: playoff tips are added last, so the final one is the end of the
            // list.
            if (&tip == &roundTips.back())
                return {reached(tip), std::string(good), 6, last - 1};
            if (tip.level == 0)
                return {reached(tip), std::string(good), 6, qualifiers};
            return {reached(tip), std::string(good), 6, tip.warID - 1};
        }
        // Reached only once the window above has passed, so a defeat is not told before the round
        // is counted.
        if (tip.warID == failedWarID && race + countingTime <= now)
            return stoppedAt(tip);
    }
    if (phase == -1)
        return {"", "ffa000", 8, last};
    return {"Поздравляем! Ваш союз выходит в " + roundName(finalRound(), RoundCase::into) + "!", std::string(good), 6,
            qualifiers};
}

} // namespace war
