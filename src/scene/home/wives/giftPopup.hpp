// The gifts that raise a wife's favour and charm, given one or ten at a time.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/home/wives/wifeViewModel.hpp"

namespace wives {

/// Each row is "gift" and the item's id, with the button "give".
class GiftPopup : public WindowPopup {
public:
    GiftPopup(WifeViewModel& model, int wifeID, Callback<> onGiven);

private:
    void addBatchChoice();
    void refresh();
    void addRow(int propID, float y);
    void give(int propID, float y);

    WifeViewModel& model;
    const int wifeID;
    Callback<> onGiven;
    Handle<Group> sheet;
};

} // namespace wives
