/*
 * Splits a window's area into head, list and foot, and fills the middle with rows made on demand.
 * showServants stores the ids and gives the row view callbacks that turn a row index into an id
 * through shownIDs. refreshServant goes the other way, from an id to its row.
 */
#include "gamelib/servantList/servantListWindow.hpp"

namespace gUI {

// In the initialisers `options` is the parameter; the member of that name is set only after head
// and foot. A head of 80 gets its origin 40 below the area's top.
ServantListWindow::ServantListWindow(const ServantListOptions& options)
    : WindowPopup({.name = "picker",
                   .text = options.text,
                   .level = options.level,
                   .dim = options.dim,
                   .width = 690,
                   .height = options.height}),
      head(newGroup(content, 0, area().top + options.headHeight / 2)),
      foot(newGroup(content, 0, area().bottom - options.footHeight / 2)),
      options(options)
{
}

void ServantListWindow::showServants(std::vector<int> servantIDs, Facts facts, Controls addControls)
{
    // Stored before the new list is made, since its callbacks read shownIDs by index whenever they
    // run.
    shownIDs = std::move(servantIDs);
    Rect room = area();
    room.top += options.headHeight;
    room.bottom -= options.footHeight;
    list.remove();
    // The row callback copies facts and addControls, because rows are also built after this method
    // has returned.
    list =
        createRowView({.parent = content,
                       .area = room,
                       .rowNum = static_cast<int>(shownIDs.size()),
                       .rowHeight = ServantLine::rowHeight,
                       .isTableView = true,
                       .createItemFunc =
                           [=, this](Handle<Group> row, int index) {
                               const int servantID = shownIDs[index];
                               addControls(createServantLine({.parent = row,
                                                              .servantID = servantID,
                                                              .facts = facts(servantID),
                                                              .nameColor = options.nameColor,
                                                              .width = room.width(),
                                                              .subject = options.subject}),
                                           servantID);
                           },
                       .picturesOf = [this](int index) { return options.subject.portraitPictures(shownIDs[index]); }});
}

void ServantListWindow::refreshServant(int servantID)
{
    // With ids 12, 7, 30 shown, servant 7 is row 1. Expects one of the ids last shown.
    list->refreshRow(static_cast<int>(std::ranges::find(shownIDs, servantID) - shownIDs.begin()));
}

} // namespace gUI
