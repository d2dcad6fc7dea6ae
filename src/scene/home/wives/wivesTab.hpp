// The hall's first tab: the player's wives, his energy, and the button that spends or restores it.
#pragma once

#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/home/wives/wifeViewModel.hpp"
#include "ui/button.hpp"

namespace wives {

class WivesTab : public Group {
public:
    /// `hall` takes the popups.
    WivesTab(WifeViewModel& model, Handle<Group> hall, Callback<int /*wifeID*/> onOpen);

    void refreshMakeWife(int wifeID) { list->refreshRow(rowOf(wifeID)); }

private:
    int rowOf(int wifeID) const;
    void addQuickDateBox();
    void refreshEnergy();

    void date();
    void dateAll();
    void offerRestore();

    WifeViewModel& model;
    Handle<Group> hall;
    const std::vector<int> wifeIDs = getUnLockwifesBySort();
    Handle<gUI::RowView> list;
    Handle<gUI::ValueLine> energyLine;
    Handle<ui::Button> dateButton;
    Handle<ui::Button> dateAllButton;
    Handle<ui::Button> restoreButton;
};

} // namespace wives
