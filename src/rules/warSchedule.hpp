// What client and server agree on about the alliance war's timetable: its rounds in play order, the list of rounds
// the screens show, and where the tournament stands at any moment, for the banner, the round rows, the bracket and
// the rank rewards. The server settles each round at the instants these give.
#pragma once

#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/warRows.hpp"
#include "util/russian.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

class TableSet;

namespace war {

/// The group of `activeTime` that holds the war, and its type there.
constexpr int scheduleGroup = 9;
constexpr int activeType = 404;
/// The window after each battle in which its round is counted; the round rows follow it, whatever the settling of
/// the schedule row says.
constexpr Seconds countingTime = 300;
/// The id of a missing opponent.
constexpr int noOpponent = -999;

enum class RaceType { qualifier = 1, playoff = 2 };

/// The three figures of the base table.
struct WarBase {
    Amount worshipPrice = 0;
    int lockMinutes = 0;
    int playoffSize = 0;

    Seconds lock() const { return Seconds{lockMinutes} * 60; }
};
WarBase baseOf(const TableSet& tables);
/// The war's row of its group; the last one when several name the war.
std::optional<ActiveTimeDetail> scheduleOf(const TableSet& tables);

/// A line of the round list.
struct RoundTip {
    /// 0 for the truce.
    int warID = 0;
    /// 1 qualifier, 2 playoff, 0 the truce.
    int kind = 0;
    /// For a playoff round the number of playoff rounds before it, else -1.
    int level = -1;
    /// Its place among the rounds, from 1; 0 for the truce.
    int index = 0;
    /// What precedes the date: "Битва 3", "1/8 финала", "Финал"; empty for the truce.
    std::string title;
    /// The round's time; the truce runs from the last qualifier's to the first playoff round's lock.
    Seconds from = 0;
    Seconds until = 0;

    bool operator==(const RoundTip&) const = default;
};

/// The banner of the war screen.
struct Stage {
    /// 0 before the first battle, 1 qualifiers, 3 the first playoff round, 2 later ones, 4 all fought, 5 over,
    /// 6 not begun.
    int status = 0;
    int index = 0;
    std::string text;
    /// The round's battle has been fought.
    bool isCounting = false;
    /// How many alliances are still in contention.
    int cut = 0;

    bool operator==(const Stage&) const = default;
};

/// A state and the seconds (or the moment) that go with it.
struct Countdown {
    int state = 0;
    Seconds value = 0;

    bool operator==(const Countdown&) const = default;
};

/// The rounds settled and locked at a moment, by their places.
struct RoundMarks {
    int counted = 0;
    int locked = 0;

    bool operator==(const RoundMarks&) const = default;
};

/// The head of the round page: how far the own alliance has come.
struct RankTip {
    std::string text;
    /// As hexadecimal.
    std::string color;
    /// 7 qualifiers, 6 advancing, 5 champion or runner-up, -1 out after the qualifiers, the playoff level at which
    /// it stopped, 8 none. A playoff row of a higher level is one the alliance did not reach.
    int level = 8;
    /// The round to scroll to.
    int index = 0;

    bool operator==(const RankTip&) const = default;
};

class Schedule {
public:
    /// Qualifier rounds in time order, then as many playoff rounds as the playoff size can be halved; rows of any
    /// other kind and playoff rows beyond that are not played.
    Schedule(ActiveTimeDetail row, std::span<const WarRoundRow> rounds, WarBase base);
    static Schedule of(const TableSet& tables);

    const ActiveTimeDetail& row() const { return activeRow; }
    const WarBase& base() const { return warBase; }
    /// Every round in play order.
    const std::vector<WarRoundRow>& rounds() const { return sorted; }
    std::span<const WarRoundRow> playoff() const;
    int auditionNum() const { return qualifiers; }
    int finalRound() const { return static_cast<int>(sorted.size()) - qualifiers; }
    const std::vector<RoundTip>& tips() const { return roundTips; }
    /// The round at that place (from 1); null outside the list.
    const WarRoundRow* round(int index) const;
    /// Its time, 0 for a place outside the list.
    Seconds raceTime(int index) const;
    /// The place of a round, 0 when it is not played.
    int indexOf(int warID) const;
    bool isPlayoff(int index) const { return index > qualifiers && index <= std::ssize(sorted); }

    bool isOpen(Seconds now) const { return activeRow.shownFrom <= now && now <= activeRow.shownUntil; }
    /// The dispatch phase: -1 over, 0 preparation, 1 qualifiers, 3 truce, 2 playoff; -2 where none applies.
    int dispatchPhase(Seconds now) const;
    /// 1 while the qualifiers are dispatched for, else 2: the kind of record asked for.
    int warType(Seconds now) const;
    Stage stage(Seconds now) const;
    /// The claim window of a rank reward (1 qualifier, 2 final): 1 open with the seconds left, 2 being settled, 3 not
    /// yet, 0 none.
    Countdown claimWindow(int kind, Seconds now) const;
    /// Whether the final and the qualifier rewards may be claimed: 1 yes, 2 not before the last qualifier, 0 no.
    std::pair<int, int> claimFlags(Seconds now) const;
    /// A bracket page's round: 1 to its battle, 2 to its result, 3 decided, 5 not yet (with its start), 0 outside
    /// the war or the first round, 4 no such round.
    Countdown bracketRound(int index, Seconds now) const;
    /// The last bracket page, over the table's last three playoff rows; none with fewer.
    std::optional<Countdown> finalFour(Seconds now) const;
    RoundMarks marks(Seconds now) const;
    /// The place of the next round to start at that moment; one past the last when all have.
    int nextRound(Seconds at) const;
    /// For an alliance at that rank (0 out) that lost the playoff round `failedWarID` (-1 none).
    RankTip rankTip(Seconds now, int rank, int failedWarID) const;

private:
    ActiveTimeDetail activeRow;
    WarBase warBase;
    std::vector<WarRoundRow> sorted;
    /// The table's playoff ids in its own order, kept or not.
    std::vector<int> playoffIDs;
    int qualifiers = 0;
    std::vector<RoundTip> roundTips;

    void buildTips();
    Seconds firstQualifier() const { return raceTime(1); }
    Seconds lastQualifier() const { return raceTime(qualifiers); }
    /// The kept playoff round's time, 0 when that id is not kept.
    Seconds playoffTime(int warID) const;
};

/// How many playoff rounds a playoff of that size has.
int playoffRounds(int playoffSize);
/// "32 сильнейших союза"
inline constexpr russian::Noun strongestAlliances{"сильнейший союз", "сильнейших союза", "сильнейших союзов"};

/// A playoff round's name in the forms its sentences need: the title ("Четвертьфинал"), after "в" of where an
/// alliance goes ("в четвертьфинал") and of where it stops ("в четвертьфинале").
enum class RoundCase { title, into, at };
/// The name of a playoff round by the rounds left with it, itself included: 1 the final, 2 the semifinal, 3 the
/// quarterfinal, then "1/8 финала", "1/16 финала" and so on.
std::string roundName(int roundsLeft, RoundCase form = RoundCase::title);

/// "В отборе определяются 8 сильнейших союзов: они выходят в четвертьфинал", for a playoff of that size and rounds.
std::string qualifierText(int playoffSize, int rounds);

} // namespace war
