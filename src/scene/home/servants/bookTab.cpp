/*
 * Lists a servant's books in a scrolling view and opens `BookPopup` for the one tapped.
 * `refreshServantBook` sets the frame's header, reloads the rows with the current number of books
 * and updates the arrows. The popup gets a callback that runs the same refresh after an attempt,
 * so rows and header follow the new level. The arrows at the top and bottom show when there is
 * more of the list that way.
 */
#include "scene/home/servants/bookTab.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/bookIcon.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/outfitRules.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/tableSet.hpp"
#include "scene/home/servants/bookPopup.hpp"
#include "scene/home/servants/detailFrame.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace servants {
namespace {

constexpr float rowHeight = 108;
constexpr float iconX = -288;
constexpr float textX = -226;
constexpr float starsX = 226;
/// On the stage.
constexpr float arrowX = 700;

} // namespace

BookTab::BookTab(DetailFrame& frame) : frame(frame)
{
    // The row count is left out here, as `refreshServantBook` passes it to `reload`. Inside the
    // lambda `this->frame` means the member, since the plain name would be the constructor's
    // parameter.
    list = gUI::createRowView(
        {.parent = this,
         .area = DetailFrame::tabArea,
         .rowHeight = rowHeight,
         .createItemFunc = [this](Handle<Group> row, int index) { fillRow(row, this->frame.servant().books[index]); }});
    // Both arrows must exist before the first refresh and before the listener runs, because
    // `showArrows` uses them.
    upArrow = addArrow("upBooks", DetailFrame::tabArea.top + 14, -1);
    downArrow = addArrow("downBooks", DetailFrame::tabArea.bottom - 12, 1);
    list->view->setListener([this](Point) { showArrows(); });
    refreshServantBook();
}

void BookTab::refreshServantBook()
{
    const Servant& servant = frame.servant();
    frame.setHeader("Всего способностей: ", numlib::grouped(player::servantStats().getBookAttrs(servant).total()));
    list->reload(static_cast<int>(servant.books.size()));
    showArrows();
}

void BookTab::fillRow(Handle<Group> row, const Book& book)
{
    const auto& info = tables().row<BookRow>(book.bookID);
    const AcademyBonus academy = getAcademyBonus(tables(), userModel().academyLv);
    const auto plate = gUI::createPlate({.parent = row, .width = DetailFrame::rowWidth, .height = rowHeight - 8});
    const auto icon = figures::createBookIcon(plate, info.specialtyID);
    icon->setScale(0.92f);
    icon->setX(iconX);
    // The tag depends on the outfit having a value for this book, not on how large it is.
    if (getOutfitBookLV(tables(), frame.servant(), book.bookID))
        newImage(plate, "assets/image/servants/outfitTag.png", iconX, 34)->setName("outfitTag");
    // The academy's levels are added in here, while `BookPopup` lists them apart: a `bookLV` of 12
    // with 3 from the academy reads 15 in this row.
    ui::newText({.parent = plate,
                 .text = fmt::format("«{}» ур. {}", info.name, book.bookLV + getHanlinBookLV(academy, book.bookID)),
                 .size = 24,
                 .color = gColor::yellow,
                 .fitWidth = 356,
                 .x = textX,
                 .y = -18,
                 .anchor = anchor::left});
    gUI::createValueLine({.parent = plate,
                          .text = "Способности (" + getSpecialtyName(static_cast<int>(info.specialtyID)) + "): ",
                          .value = numlib::grouped(getBookAttr(tables(), book, academy)),
                          .size = 21,
                          .valueColor = gColor::orange,
                          .x = textX,
                          .y = 19});
    figures::createStars(plate, info.star, 26)->setX(starsX);
    gUI::setRedDot(plate, canUpBookByExp(tables(), frame.servant(), book), Point{iconX + 38, -34});

    const auto onChanged = whileShown([this] {
        frame.refreshServantTopDetail();
        refreshServantBook();
    });
    // The handler copies the id, so a later tap does not depend on the `book` reference this row
    // was filled from.
    gFunc::setTap(plate, [=, this, bookID = book.bookID] { frame.add<BookPopup>(frame, bookID, onChanged); },
                  {.name = fmt::format("book{}", book.bookID), .pressedScale = 0.98f});
}

Handle<DisplayObject> BookTab::addArrow(std::string name, float y, float direction)
{
    const auto arrow = newImage(this, gUI::mark::arrow, arrowX, y);
    arrow->setName(std::move(name));
    arrow->shrinkToFit({34, 34});
    // A direction of -1 turns the picture to -90 degrees and 1 turns it to 90. The same number
    // tells the list which way to turn on a tap.
    arrow->setRotation(90 * direction);
    animations::upDownAction(arrow);
    // A tap on an arrow opens no book beneath it.
    gUI::turnsListOnTap(arrow, list->view, direction);
    return arrow;
}

void BookTab::showArrows()
{
    // The content's y falls below 0 as the list scrolls down. The tolerance of 1 ignores tiny
    // offsets: at -0.5 the up arrow stays hidden, at -108 it shows.
    upArrow->setVisible(list->view->contentPosition().y < -1);
    downArrow->setVisible(list->view->distanceToEnd() > 1);
}

} // namespace servants
