// The horse race's squads as its ranking and its rewards see them: the race's own handlers keep them up to date,
// and the reward panel's read them.
#pragma once

#include "devserver/core/context.hpp"

namespace server {

struct SquadStanding {
    int squadID = 0;
    std::string name;
    /// The members' metres together.
    Amount metres = 0;
    int captainID = 0;
    /// The captain among them.
    std::vector<int> members;

    SAVED(squadID, name, metres, captainID, members)
};

/// In the world, for the round of the race that began at `round`.
struct SquadBoard {
    Seconds round = 0;
    std::vector<SquadStanding> squads;

    SAVED(round, squads)
};

} // namespace server
