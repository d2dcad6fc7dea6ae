// The base of a window in which servants are chosen: a head, a scrolling list of servant lines, and a foot.
//
//     ExilePicker::ExilePicker() : ServantListWindow({.headHeight = 80})
//     {
//         ui::newText({.parent = head, .text = ...});
//         showServants(ids, facts, [this](Handle<gUI::ServantLine> line, int servantID) { line->addButton(...); });
//     }
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/servantList/servantLine.hpp"
#include "gamelib/widgets/rowView.hpp"

namespace gUI {

struct ServantListOptions {
    std::string text = "Выбор советника";
    int level = backLevel::popup;
    float dim = 0.7f;
    Color nameColor = gColor::yellow;
    /// The room above and below the list.
    float headHeight = 0, footHeight = 0;
    float height = 1020;
    LineSubject subject = servantLines;
};

/// Named "picker".
class ServantListWindow : public WindowPopup {
public:
    using Facts = std::function<std::vector<ServantFact>(int servantID)>;
    using Controls = Callback<Handle<ServantLine>, int>;

    explicit ServantListWindow(const ServantListOptions& options);

    /// Replaces the list. Only the lines in view exist, so `addControls` runs again for one that comes back.
    void showServants(std::vector<int> servantIDs, Facts facts, Controls addControls);
    /// Builds that servant's line anew, if it is in view.
    void refreshServant(int servantID);

    /// The origin of each is the middle of its room, which is as wide as `area`.
    Handle<Group> head;
    Handle<Group> foot;

private:
    ServantListOptions options;
    std::vector<int> shownIDs;
    Handle<RowView> list;
};

} // namespace gUI
