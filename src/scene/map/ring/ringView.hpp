// The arena's main screen: the two characters facing each other, the running window, the rule of the contest, the
// servers that take part, the reward section, and the way into the contest. The contest screen, the final standings
// and the popups open over it; it stays built under them until the player leaves.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/map/ring/ringViewModel.hpp"

namespace ring {

class RewardSection;

/// The back levels of the arena's screens.
namespace levels {
constexpr int contest = 5;
constexpr int dispatch = 6;
constexpr int rules = 7;
constexpr int standings = 8;
} // namespace levels

class RingView : public ViewOf<RingViewModel> {
public:
    /// Called by the contest screen as it closes, since a side may have been backed there.
    void refreshTeamInfo();
    void createContestView();
    void createFinalRankView();

protected:
    void create() override;

private:
    void createMainView();
    void createRulesView();
    /// Once the main answer has come.
    void createRewardView();
    void addFigures();
    void addLines();
    void participate();

    Handle<RewardSection> rewards;
};

} // namespace ring
