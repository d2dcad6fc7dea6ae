// The horse race's squads, which its rankings and rewards read as well.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/eventPhase.hpp"

namespace server::horseRace {

struct Squad {
    int captainID = 0;
    std::string name;
    /// The captain first.
    std::vector<int> members;
    std::vector<int> applicants;
    /// Others may join without applying.
    bool isRandom = true;
    /// Metres by member; one who has left takes his with him.
    std::map<int, Amount> metres;
    /// The members who have claimed the squad's reward.
    std::set<int> claimed;

    Amount total() const;
    bool has(int userID) const { return std::ranges::count(members, userID) > 0; }

    SAVED(captainID, name, members, applicants, isRandom, metres, claimed)
};

/// The squads of one round of the race, by their captains' ids, on every server.
struct Squads {
    /// The round's `aStart`.
    Seconds round = 0;
    std::map<int, Squad> byCaptain;
    /// The servers whose rival squads have been formed this round.
    std::set<int> seededServers;

    SAVED(round, byCaptain, seededServers)
};

/// Whether the tables have a schedule of the race.
bool isScheduled(const Context& context);
/// The schedule of the round; refuses when the tables have none.
const ActiveTimeDetail& scheduleOf(const Context& context);
/// The squads of the present round, the rivals of the role's server formed on first sight.
Squads& squadsOf(Context& context);
/// The squad of a player; null when he is in none.
Squad* squadOf(Squads& squads, int userID);

} // namespace server::horseRace
