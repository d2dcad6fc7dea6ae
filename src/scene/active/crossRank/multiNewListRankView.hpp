// The hub of the cross-server rank events: a panel for each event that is shown, and the way into it.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/active/crossRank/multiNewListRankViewModel.hpp"

namespace crossRank {

class MultiNewListRankView : public ViewOf<MultiNewListRankViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/scene/multiListRank/bg/bg1.jpg";

private:
    void create() override;
    void enter(const ActiveTimeDetail& schedule);
};

} // namespace crossRank
