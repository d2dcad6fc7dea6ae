// The details of a cross-server rank event: its dates and rules, what its two rankings pay, and the claims.
#pragma once

#include "engine/display/group.hpp"
#include "gamelib/crossServer/crossRankModel.hpp"

namespace multiUI {

struct DetailsOptions {
    /// At the stage's origin.
    Handle<Group> parent;
    crossServer::CrossRankModel& model;
    int activeType = 0;
    /// Otherwise an observer.
    bool isPlayer = true;
    /// The own server's place; 0 when it is not listed.
    int areaRank = 0;
    Callback<> onClosed;
};

/// Asks for the own place and opens the window "details" on the answer. An event without a schedule opens nothing.
void createActiveDetails(const DetailsOptions& options);

} // namespace multiUI
