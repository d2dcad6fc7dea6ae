// The boss instances: the ordinary ones that the alliance's level opens and, from the sixth level, the elite one.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/alliance/allianceView.hpp"

namespace gUI {
class TabBar;
}

namespace alliance {

class BossWindow : public WindowPopup {
public:
    explicit BossWindow(AllianceView& view);

    /// Each asks for the instances anew and draws its tab.
    void refreshBoss();
    void refreshEliteBoss();

private:
    void drawList();
    void drawElite();
    void addRow(Handle<Group> row, int index);
    /// Where a row's picture, text, health bar and button stand.
    struct RowColumns {
        float pictureX = 0, textX = 0, barX = 0, barWidth = 0, buttonX = 0;
    };
    /// What a boss's state adds to its row: the button that wakes, enters or reports, the countdown of an awake boss
    /// and the outcome of a finished one.
    void addStateParts(Handle<Group> row, const BossEntry& entry, Handle<DisplayObject> picture, const RowColumns& at);
    void wake(int bossLV);
    void wakeElite();
    void enter(int bossLV);
    /// Draws the tab again once the moment that its rows wait for has passed.
    void watch(Handle<Group> owner, Seconds threshold, Callback<> redraw);

    AllianceView& view;
    Handle<gUI::TabBar> tabs;
    Handle<Group> page;
};

/// The fight against the boss of one instance, over the whole alliance screen.
void openBossFight(AllianceView& view, int servantID, int bossLV, Callback<> onClosed);

} // namespace alliance
