// The matchmaker's screen: the unmarried and the married heirs, and the way from one popup to the next.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/home/matchmaker/marriageViewModel.hpp"

namespace matchmaker {

class MarriageView : public ViewOf<MarriageViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/marriage/temple.jpg";

private:
    enum class Tab { unmarried, married };

    void create() override;

    /// Closes every popup and shows that tab afresh.
    void createMainView(Tab tab);
    void showTab(Tab tab);
    void fillRow(Handle<Group> row, int index);
    void addFootButton();
    void showBadge();
    /// The scene and the list, keeping their order and the selection.
    void redraw();

    // marriageViewFlow.cpp
    void offerMatch(int childID);
    void announceProposal(int childID);
    void offerWithdrawal(int childID);
    void tellWithdrawal(int childID, WithdrawalResult result, const Awards& refund);
    void openInbox();
    void offerConsent(const Consent& consent);
    /// One after the other; then that tab is shown.
    void celebrate(std::vector<int> childIDs, Tab after);

    Handle<gUI::TabBar> tabs;
    Handle<Group> page, top, popups, badge;
    Handle<gUI::RowView> list;

    Tab shownTab = Tab::unmarried;
    std::vector<int> listed;
    int selected = 0;
};

} // namespace matchmaker
