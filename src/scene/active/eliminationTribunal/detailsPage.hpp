// The tribunal's details: what the contest is, when it runs, which servers take part and its rules, and below, a tab
// for the personal and one for the alliance rewards, each with its bands, its claim and its ranking.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/active/eliminationTribunal/jueDiYaMenViewModel.hpp"

namespace gUI {
class TabBar;
}
class Text;

namespace elimination {

enum class RewardTab { personal = 0, alliance = 1 };

class DetailsPage : public WindowPopup {
public:
    explicit DetailsPage(JueDiYaMenViewModel& model);

    /// The bar at the page's foot for that tab, anew; called again when a ranking closes.
    void refreshButtom(RewardTab tab);

private:
    void addHeader();
    void addRoundsLink(float y);
    void showTab(RewardTab tab);
    void addBands(RewardTab tab);
    void addClaim(RewardTab tab);
    void openRanking(RewardTab tab);
    void tick();
    void refreshRedDots();

    JueDiYaMenViewModel& model;
    Handle<gUI::TabBar> tabs;
    Handle<Group> bands, bar;
    Handle<Text> countdownLabel;
    /// Each moment is met once, by the first tick at or after it.
    bool awaitsResults = false, hasEnded = false;
};

} // namespace elimination
