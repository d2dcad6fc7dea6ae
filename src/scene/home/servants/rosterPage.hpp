// Every servant as a card, three to a row, under the counts and the choice of their order.
#pragma once

#include "engine/lists/tableView.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/widgets/plates.hpp"

#include <set>

namespace servants {

/// A card is named "servant" and its id; the order is chosen with "sort" and the rows of "orders".
class RosterPage : public Group {
public:
    RosterPage(const gUI::Rules& rules, Callback<int> onOpen, Callback<> onClose);
    /// What the roster shows when it opens at its top, with no list to scroll nor anything to tap: built out of sight
    /// for the renderer to ready its pictures before the roster opens.
    struct Sketch {};
    RosterPage(Sketch, const gUI::Rules& rules);

    void refreshServant() { list->reload(); }

private:
    Handle<Group> addFrame(const gUI::Rules& rules, Callback<> onClose);
    void addHeader(Handle<Group> parent);
    void addCounts(Handle<Group> parent);
    void addSortControl(Handle<Group> parent);
    void showOrders();
    void createServantList(Handle<Group> parent);
    void addCard(Handle<Group> row, int servantID, Point place);

    Callback<int> onOpen;
    std::vector<int> servantIDs;
    /// Those whose cards have yet to come into view and blink.
    std::set<int> newcomers;
    Handle<TableView> list;
    Handle<gUI::Plate> orderLabel;
    Handle<Group> dropdown;
};

} // namespace servants
