// The lower half of the arena's main screen: where the event stands, what the winners and both sides earn, the
// outfits among the rewards, and, once the results are settled, the claims and the winning side's ranking.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/map/ring/ringViewModel.hpp"
#include "ui/button.hpp"

namespace ring {

class RingView;

/// The room of the section on the stage.
namespace section {
constexpr float countdownY = 722;
constexpr float tabsY = 872;
constexpr Rect page{20, 905, 730, 1150};
constexpr float stripY = 1186;
} // namespace section

enum class RewardTab { winners = 1, sides, outfits };

class RewardSection : public Group {
public:
    RewardSection(RingViewModel& model, RingView& view);

    void refreshTeamInfo();

private:
    void select(RewardTab tab);
    void refreshButtom();
    void refreshClaimState();
    void refreshRed();
    void refreshCountdown();
    void settle();
    void claimReward();

    RingViewModel& model;
    RingView& view;
    Handle<Text> countdownLabel;
    Handle<Text> countdownValue;
    Handle<gUI::TabBar> tabs;
    std::vector<RewardTab> shownTabs;
    RewardTab current = RewardTab::winners;
    Handle<Group> page;
    Handle<Group> strip;
    Handle<ui::Button> claimButton;
    Handle<ui::Button> rankingButton;
    Handle<Text> teamLine;
    Handle<Text> resultLine;
    Timer countdown;
    bool resultsSettled = false;
    /// The main answer that the section was built on came before the settling.
    bool isBuiltBeforeSettling = false;
    bool hasShownEnd = false;
};

} // namespace ring
