// The ranking of a rank event: the players', or the alliances' with the own alliance's members; and the members of
// a ranked alliance.
#pragma once

#include "engine/display/group.hpp"
#include "scene/active/rankEvents/rankEventsViewModel.hpp"

namespace rankEvents {

struct RankingOptions {
    Handle<Group> parent;
    RankEventsViewModel& model;
    int type = 0;
    Ranking ranking;
    /// When it closes.
    Callback<> onComplete;
};

/// "ranking", above the detail page.
void openRankingPopup(const RankingOptions& options);

} // namespace rankEvents
