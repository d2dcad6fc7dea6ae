// The rows of the ruler's court: the edicts, the subjects' answers to them, the subjects and the state's record.
#pragma once

#include "gamelib/widgets/pagedList.hpp"
#include "rules/stateRules.hpp"
#include "util/value.hpp"

#include <map>
#include <set>
#include <tuple>

namespace state {

/// The figure of a ruler who has none of his own, and the robe that every ruler wears on these pages.
constexpr int defaultFigure = 10888, rulerRobe = 888;

/// The player's state, or the default one, as the pages show it.
struct CountryInfo {
    int id = stateRules::defaultStateID;
    std::string name{stateRules::defaultStateName};
    std::string leaderName;
    Amount wealth = 0;
    Amount pNum = 0;
    Amount maxpNum = 0;
    std::string declaration;
    /// Bonus kind → level.
    std::map<int, int> levels;
    /// The ruler's server; 0 for the default state.
    int leaderServer = 0;
    int figureID = defaultFigure;
};

/// How the minister of a kind stands.
enum class EdictStatus { running = 1, over = 2, idle = 3 };

/// An edict of the ruler's, as the court follows it.
struct EventInfoRow {
    stateRules::EdictKind kind = stateRules::EdictKind::food;
    /// 1 issued, 3 decided; others as the server sends them.
    int status = 1;
    Seconds end = 0;
    /// Demanded of each subject.
    Amount amount = 0;

    static EventInfoRow from(const Value& row);
};

/// One subject's answer to an edict, from any of the three lists that carry them.
struct EdictReply {
    int key = 0;
    std::string name;
    int server = 0;
    stateRules::EdictKind kind = stateRules::EdictKind::food;
    /// Where the next page of one edict's answers begins; 0 elsewhere.
    Seconds cursor = 0;
    bool isRefused = false;

    /// [key, name, server, cursor, result], of the edict `kind`.
    static EdictReply ofEdict(const Value& row, stateRules::EdictKind kind);
    /// [key, name, server, kind, result], while the ruler was away.
    static EdictReply ofAbsence(const Value& row);
    /// [kind, name, server, order, result], the latest ones.
    static EdictReply ofLatest(const Value& row);
};

/// The answers that a paged list has brought: where it stands, how many the server counts and every row so far.
struct ReplyPages {
    gUI::PageCursor cursor;
    Amount total = 0;
    std::vector<EdictReply> rows;
    /// The rows already listed, by key, server and (while the ruler was away) kind.
    std::set<std::tuple<int, int, int>> eventSingleKeyVal;

    /// Adds the rows not listed before and moves the cursor: past `page`, unless it brought nothing.
    /// Gives how many were added.
    int take(int page, Amount count, std::vector<EdictReply> pageRows, bool byKind);
    /// Those of the rows not listed before, which it then remembers.
    std::vector<EdictReply> noRepeat(std::vector<EdictReply> pageRows, bool byKind);
};

/// The end of an edict: who paid, who refused and what it brought.
struct EdictEnd {
    Amount paid = 0;
    Amount refused = 0;
    Amount wealth = 0;

    static EdictEnd from(const Value& info);
};

struct MemberRow {
    int userID = 0;
    int server = 0;
    std::string name;
    Amount influence = 0;

    static MemberRow from(const Value& row);
};

/// Who joined, left or was exiled.
struct NoticeRow {
    enum class Kind { joined = 1, left = 2, exiled = 3 };

    Kind kind = Kind::joined;
    std::string name;
    int server = 0;
    std::string time;

    static NoticeRow from(const Value& row);
};

} // namespace state
