// The main screen of a member: the alliance's header, his standing and the notice, the steward whose menu leads to
// every part of the alliance, the record and the chat.
#pragma once

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"

namespace gUI {
class ProgressBar;
class RecordStrip;
} // namespace gUI

namespace alliance {

class AllianceView;

class MainScreen : public Group {
public:
    explicit MainScreen(AllianceView& view);

    /// The header, the open panel, the bubble and the record's newest line.
    void refresh();
    /// The position, the contribution and the notice.
    void refreshNotice();
    /// The menu's entries.
    void refreshOperate();

private:
    void addHeader();
    void addNoticePanel();
    void addSteward();
    void addMenu();
    void addRecharge();
    void refreshHeader();
    /// The wealth, the experience and the member's contribution, from the record.
    void refreshFigures();
    void refreshBubble();
    void toggleMenu();
    void openBattle();
    void openLandmarks();
    void openBosses();
    void countCreditTap();

    AllianceView& view;
    Handle<Text> name;
    Handle<Text> wealth;
    Handle<Text> members;
    Handle<Group> level;
    Handle<gUI::ProgressBar> expBar;
    Handle<Group> noticePanel;
    Handle<Text> position;
    Handle<Text> contribution;
    Handle<Text> notice;
    Handle<Group> steward;
    Handle<Group> bubble;
    Handle<Group> menu;
    Handle<Group> menuEntries;
    Handle<gUI::RecordStrip> record;
    Handle<Group> rechargeButton;
    bool isMenuOpen = false;
    int creditTaps = 0;
};

} // namespace alliance
