// The capital across servers 1, 2, 3 and 5: who holds each residence and resource point, and what each player holds
// there. The simulated players hold what nobody has taken from them and plunder the players' points in their turn.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/capitalRules.hpp"
#include "rules/teamDuel.hpp"

#include <deque>

namespace server::capital {

using ::capital::Kind;

constexpr int activeType = 503;
constexpr int areaID = 3;
constexpr int servers[] = {1, 2, 3, 5};

/// The answers' `config`: enthusiasm without a residence, plunders a day, seconds between collections.
constexpr ::capital::EnergyRates withoutResidence{.perHour = 5, .limit = 60};
constexpr int fightLimit = 5;
constexpr Seconds collTimeInterval = 300;
constexpr double deductPercent = 0.5;
constexpr double percentAdd = 0.1;

struct Holder {
    int userID = 0;
    int areaType = 0;
    /// Of a point: the running collection, its last collection, and the garrison with its bought levels.
    Seconds start = 0;
    Seconds last = 0;
    Seconds end = 0;
    int teamID = 0;
    std::vector<int> servants;
    std::array<int, 3> bonus{};

    bool isHeld() const { return userID != 0; }

    SAVED(userID, areaType, start, last, end, teamID, servants, bonus)
};

/// A building: its kind, its level from 0 and its position from 0.
struct Place {
    Kind kind = Kind::residence;
    int level = 0;
    int position = 0;

    std::int64_t key() const { return (static_cast<std::int64_t>(kind) * 10 + level) * 100000 + position; }

    SAVED(kind, level, position)
};

struct World {
    std::map<std::int64_t, Holder> holders;
    /// Newest first, as the notice strip shows them.
    std::deque<Value> notices;
    /// The day on which the simulated players last began their collections.
    int seededDay = -1;

    SAVED(holders, notices, seededDay)
};

/// A point that the player's garrison holds or has held.
struct Holding {
    Place place;
    Seconds capture = 0;
    Seconds end = 0;
    Seconds last = 0;
    /// 1 collecting, 2 plundered, 3 finished.
    int state = 1;
    std::string plunderer;
    Amount lost = 0;
    Amount collected = 0;
    int teamID = 0;
    std::vector<int> servants;

    SAVED(place, capture, end, last, state, plunderer, lost, collected, teamID, servants)
};

struct Stake {
    int houseLevel = -1;
    int houseID = 0;
    Amount energy = 0;
    Seconds lastSettlement = 0;
    bool hasStarted = false;
    bool manorRed = false;
    std::vector<Holding> holdings;
    /// Settlements that the next entry reports, and grants as it does.
    std::vector<Value> receive;
    std::deque<Value> defences;
    int nextTeamID = 1;
    /// The building whose holder the player last asked for.
    std::optional<std::array<int, 3>> looked;
    /// Each gain at a point, [institute, units, game time], for the squad contests.
    std::vector<std::array<Amount, 3>> gains;

    SAVED(houseLevel, houseID, energy, lastSettlement, hasStarted, manorRed, holdings, receive, defences, nextTeamID,
          looked, gains)
};

/// What midnight gives back: the plunders, and the servants' dispatches (absent: not sent; 0 sent once; 1 restored by
/// an order; 2 sent twice).
struct Day {
    bool hasStarted = false;
    int fightsLeft = 0;
    std::map<int, int> dispatches;

    SAVED(hasStarted, fightsLeft, dispatches)
};

World& world(const Context& context);
Stake& stake(const Context& context);
Day& day(const Context& context);
const Holder& holderOf(const Context& context, const Place& place);
Holder& editHolder(const Context& context, const Place& place);
/// The levels' sizes of a kind, top level first.
std::vector<int> levelSizes(const Context& context, Kind kind);
/// A map cell: [level, position, userID, areaType, nickname or collection end].
Value cellOf(const Context& context, const Place& place, const Holder& holder);
/// The number of a building in map order, from 0, counting every level above it.
int orderOf(const std::vector<int>& sizes, const Place& place);
const Role* playerOf(const Context& context, const Holder& holder);
/// A moment as the records and notices write it, on the server's wall clock.
std::string dateText(Seconds time);
void addNotice(const Context& context, const Role& attacker, const Role& victim, const Place& place);
/// Runs before every capital command: the hourly enthusiasm, midnight's plunders, the simulated players' raids.
void catchUp(const Context& context);
/// The servants of the player's that garrison a point still collecting.
std::set<int> garrisoned(const Context& context);
Value servantList(const Context& context);
/// Ends the collections that have run out, for the entry to report.
void finishEnded(const Context& context);

} // namespace server::capital
