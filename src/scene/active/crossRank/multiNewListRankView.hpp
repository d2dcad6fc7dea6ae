// The hub of the cross-server rank events: a panel for each event that is shown, and the way into it.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/active/crossRank/multiNewListRankViewModel.hpp"

namespace crossRank {

class MultiNewListRankView : public ViewOf<MultiNewListRankViewModel> {
    void create() override;
    void enter(const ActiveTimeDetail& schedule);
};

} // namespace crossRank
