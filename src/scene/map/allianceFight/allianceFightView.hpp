// The weekly battle's popup over the alliance screen: the preparation page or the war-day page under one frame of the
// rules, the totals, the player's own dispatch, the awards, the records and the rankings.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/recordStrip.hpp"
#include "scene/map/allianceFight/allianceFightViewModel.hpp"

namespace allianceFight {

class AllianceFightView : public ViewOf<AllianceFightViewModel> {
public:
    /// Hides the popup without the alliance screen's refresh, as the pages' end dialogs do.
    void colseFun();
    /// Redraws the totals and the own dispatch, after the dispatch panel.
    void refreshMySend();
    /// Shows or hides the award button's red dot.
    void refreshRed();

private:
    void create() override;
    void createFrame();
    /// The plate with the battle days and a countdown, which it returns, at the top of both pages.
    Handle<Text> addSchedulePlate();
    void createPreparePage();
    void showPrepareSpeaker();
    void createWarPage();
    Handle<Group> createSpeaker(std::vector<TextRun> texts, Callback<> onTap);
    void enterBattle();
    void openWaitingPage();
    void openReplay(bool isSkip, int playType);
    gUI::Records describeNotices();
    void closeByButton();

    Handle<Group> popup;
    Handle<Group> page;
    Handle<Group> speaker;
    Handle<Text> totalLine;
    Handle<Text> servantLine;
    Handle<Text> servantPower;
    Handle<Group> awardButton;
    Handle<gUI::RecordStrip> records;
    /// Read when the page was built.
    std::optional<int> rankAtBuild;
};

/// The awards of the last battle over `parent`; `onClosed` refreshes the opener's red dot.
void createBattleAwardPopup(AllianceFightViewModel& model, Callback<> onClosed);

} // namespace allianceFight
