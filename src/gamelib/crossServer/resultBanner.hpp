// The banner on which two servers face each other with their scores, and the winner gets its stamp.
#pragma once

#include "engine/display/group.hpp"
#include "gamelib/crossServer/scores.hpp"

namespace multiUI {

struct ResultBannerOptions {
    Handle<Group> parent;
    crossServer::ServerScores data;
    /// The own server, which stands on the left. When it takes no part, the leader does.
    int areaType = 0;
    bool isEnd = false;
    /// Plays the entrance.
    bool isPlay = false;
};

/// "banner", as wide as the stage, with "ownSide", "otherSide" and "winner". The caller places it by its middle.
Handle<Group> createResultAnimation(const ResultBannerOptions& options);

} // namespace multiUI
