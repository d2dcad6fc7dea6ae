// The alliances' landmarks as each alliance has raised them this month.
#pragma once

#include "devserver/core/context.hpp"

namespace server {

struct LandmarkBuilder {
    /// The attribute that his builds added, and the experience that they brought.
    Amount added = 0;
    Amount exp = 0;

    SAVED(added, exp)
};

struct Landmark {
    Amount blood = 0;
    /// May pass `blood` by the last build's overshoot.
    Amount done = 0;
    int finisherID = 0;
    bool isClaimed = false;
    std::string receiver;
    std::map<int, LandmarkBuilder> builders;

    bool isBuilt() const { return blood > 0 && done >= blood; }

    SAVED(blood, done, finisherID, isClaimed, receiver, builders)
};

struct AllianceLandmarks {
    /// Of `monthOf`; the landmarks of another month are gone.
    int month = -1;
    std::map<int, Landmark> byID;
    /// The day on which each simulated member last built.
    std::map<int, int> simulatedDay;
    /// A landmark that a simulated member finishes after so many more of the player's builds.
    std::optional<std::pair<int, int>> rival;

    SAVED(month, byID, simulatedDay, rival)
};

struct LandmarkWorld {
    std::map<int, AllianceLandmarks> byAlliance;

    SAVED(byAlliance)
};

/// Those of an alliance in the current month: on the 1st they start again.
AllianceLandmarks& landmarksOf(const Context& context, int allianceID);

} // namespace server
