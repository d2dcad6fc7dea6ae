// What the tribunal's two files share: a role's hall and day in each arena, and the arenas' notices and visits.
#pragma once

#include "devserver/core/registry.hpp"
#include "rules/servantDuelCommands.hpp"

#include <array>

namespace server::tribunal {

struct Offer {
    int buffType = 1;
    double percent = 0;

    SAVED(buffType, percent)
};

/// A dispatch under way.
struct Series {
    int fightType = 0;
    int servantID = 0;
    int rivalID = 0;
    int rivalArea = 0;
    Amount curHP = 0;
    Amount maxHP = 0;
    double fightAdd = 0;
    double skillAdd = 0;
    int buyLevel = 0;
    std::vector<Offer> buff;
    /// The rival's servants not yet offered, and the three slots on offer (0 empty).
    std::vector<int> queue;
    std::vector<int> slots;
    int dead = 0;
    int servantNum = 0;

    SAVED(fightType, servantID, rivalID, rivalArea, curHP, maxHP, fightAdd, skillAdd, buyLevel, buff, queue, slots,
          dead, servantNum)
};

struct Opponent {
    int userID = 0;
    std::string name;
    int areaType = 0;

    SAVED(userID, name, areaType)
};

struct Hall {
    /// The servant at the hall; 0 until one is chosen.
    int waiting = 0;
    Seconds nextFightTime = 0;
    std::optional<Series> series;
    int lastType = 0;
    Amount stars = 0;
    int lastCombo = 0;
    /// The streak whose reward is owed until it is drawn.
    int comboDue = 0;
    bool haveReceive = true;
    int offeredRival = 0;
    /// A journey's choice of the next rival.
    int forcedRival = 0;
    int readVisits = 0;
    Opponent lastOpponent;

    SAVED(waiting, nextFightTime, series, lastType, stars, lastCombo, comboDue, haveReceive, offeredRival, forcedRival,
          readVisits, lastOpponent)
};

struct Halls {
    std::map<int, Hall> byArena;

    SAVED(byArena)
};

struct Day {
    int fightTimes = 0;
    std::vector<int> hadFightList;

    SAVED(fightTimes, hadFightList)
};

struct Days {
    std::map<int, Day> byArena;

    SAVED(byArena)
};

/// A notice of the board, written as the wire has it.
struct Notice {
    int userID = 0;
    std::string nickName;
    int servantID = 0;
    std::string opponent;
    int beaten = 0;
    Seconds time = 0;
    bool isRout = false;
    int honorID = 0;
    int killStreak = 0;
    int fightType = 1;
    int areaType = 0;

    SAVED(userID, nickName, servantID, opponent, beaten, time, isRout, honorID, killStreak, fightType, areaType)
};

/// A dispatch that came to a player's hall.
struct Visit {
    int arena = 0;
    int visitor = 0;
    int servantID = 0;
    int beaten = 0;
    Seconds time = 0;
    Amount scoreChange = 0;
    int fightType = 1;
    bool isRout = false;

    SAVED(arena, visitor, servantID, beaten, time, scoreChange, fightType, isRout)
};

struct Board {
    /// By arena and user id; a contest's are those of its present round.
    std::map<int, std::map<int, Amount>> points;
    std::map<int, Seconds> rounds;
    /// Newest first.
    std::map<int, std::vector<Notice>> notices;
    /// By the visited player.
    std::map<int, std::vector<Visit>> visits;
    /// The players' longest streaks of the day, by arena.
    std::map<int, std::map<int, int>> streaks;

    SAVED(points, rounds, notices, visits, streaks)
};

/// A role's part in one arena.
struct Arena {
    int type = 0;
    Hall& hall;
    Board& board;
    Days& days;
    /// At most so many of the rival's servants fight in one series.
    int rivalServants = 9;

    Day& day() const { return days.byArena[type]; }
    /// A simulated player starts from points of his own.
    Amount& points(const Role& player) const;
    static Arena of(Context& context, int type);
};

int unreadVisits(const Context& context, const Arena& arena);
Value noticeRows(const Context& context, const Arena& arena);
/// Writes the notice, the visit and the streak of a series that has ended.
void recordSeries(Context& context, Arena& arena, const Series& series);
/// Null when nobody can be found.
const Role* pickRival(Context& context, Arena& arena);
/// Of the arena: in a contest, of another server that takes part.
void requireRivalOf(const Context& context, const Arena& arena, int userID);
/// A contest's dispatches wait for its fighting, and take only those who hold its pass.
void requireFighting(const Context& context, const Arena& arena);

Value visits(Request& request, Arena& arena);
Value notices(Request& request, Arena& arena);
Value ranking(Request& request, Arena& arena);
Value chaseSearch(Request& request, Arena& arena);

/// The hall's counters as the entry answers them.
Value entryInfo(Request& request, Arena& arena);

/// Refuses a player who may not fight in the arena now, as one who has left its contest.
using FightGate = std::function<void(const Context&)>;

/// An empty command is left to the feature that registers it. A contest's answers carry its scoreboard. Every command
/// that seeks a rival, dispatches, fights or buys is refused outside the contest's window and without its pass, and
/// then by `gate`.
void registerTribunalCommands(Registry& registry, int type, const servantDuel::Commands& commands,
                              bool withScoreboard = true, FightGate gate = {});

} // namespace server::tribunal
