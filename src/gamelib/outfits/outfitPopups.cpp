/*
 * Builds two popups: a list of outfit items, where each row's button hands its item back to the
 * caller, and a notice of what an obtained or upgraded outfit brought, with a book beneath the
 * text when there is one. Neither sends a request or changes the player's record: they draw what
 * they are given, helped by the tables. The kind of the outfit, looked up by its skinType, sets
 * the level of both and the wording of the notice.
 */
#include "gamelib/outfits/outfitPopups.hpp"

#include "data/serverData.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/bookIcon.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "rules/outfitRules.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace outfits {
namespace {

constexpr float rowHeight = 150;

void fillRow(Handle<Group> row, const SkinBaseRow& outfit, const AwardEntry& item, Callback<> onUse)
{
    // The name follows the item's id and not its place in the list: item 12 is "item12" even in
    // the first row.
    row->setName(fmt::format("item{}", item.id));
    // The plate is 12 lower than its row, 138 against 150, which leaves a gap between neighbouring
    // rows.
    gUI::createPlate({.parent = row, .width = 630, .height = rowHeight - 12});
    gUI::createIconWithNum({.parent = row, .award = item, .size = 104, .x = -246});
    layout::column({ui::newText({.parent = row,
                                 .text = getSkinIndexName(item.id),
                                 .color = gColor::yellow,
                                 .isBold = true,
                                 .fitWidth = 290}),
                    ui::newText({.parent = row,
                                 .text = withQuotedNamesWhole(outfit.text.str()),
                                 .size = 19,
                                 .width = 290,
                                 .anchor = anchor::left})},
                   {.gap = 8, .x = -178, .anchor = anchor::left});
    gUI::createCommonButton({.parent = row,
                             .name = "use",
                             .text = "Использовать",
                             .width = 180,
                             .height = 56,
                             .x = 212,
                             .onRelease = std::move(onUse)});
}

} // namespace

// The height makes room for two to four rows plus 20: no items give 320, three give 470, and seven
// still give 620.
ItemsPopup::ItemsPopup(const SkinBaseRow& outfit, const Awards& items, Callback<const AwardEntry&> onUse)
    : WindowPopup({.name = "outfitItems",
                   .text = "Предметы облика",
                   .level = kindOf(outfit.skinType).itemsLevel,
                   .width = 680,
                   .height = rowHeight * std::clamp(static_cast<float>(items.size()), 2.f, 4.f) + 20})
{
    // The row callback copies the outfit, the items and onUse, because the constructor's
    // references may be gone when a row is built or its button pressed.
    gUI::createRowView({.parent = content,
                        .text = "У вас ещё нет предметов этого облика",
                        .area = area(),
                        .rowNum = static_cast<int>(items.size()),
                        .rowHeight = rowHeight,
                        .createItemFunc = [=](Handle<Group> row, int index) {
                            fillRow(row, outfit, items[index], [=] { onUse(items[index]); });
                        }});
}

ResultPopup::ResultPopup(const SkinBaseRow& outfit, Spending spending)
    : Popup({.level = kindOf(outfit.skinType).resultLevel, .closesOnTap = true})
{
    setName("outfitResult");
    const int bookID = giftOf(outfit).bookID;
    // Only an obtained outfit whose gift has a nonzero bookID shows a book; an upgrade passes a
    // null second entry even if the outfit has one.
    const Rect body = layout::column(
        {ui::newText(
             {.parent = panel, .texts = kindOf(outfit.skinType).result(outfit, spending), .size = 24, .width = 580}),
         spending == Spending::obtain && bookID != 0 ? addBook(bookID) : nullptr},
        {.gap = 30});
    // The plate comes last because its height depends on the finished column: a body of 300 gives
    // a plate of 400. Being created after the texts, it must then go to the back so as not to
    // cover them.
    gUI::createPlate({.parent = panel, .kind = gUI::PlateKind::panel, .width = 670, .height = body.height() + 100})
        ->toBack();
}

// Gathers icon, stars, name and ability line in one group, so that the caller's column can place
// the book as a single object under the text.
Handle<Group> ResultPopup::addBook(int bookID)
{
    const auto& book = serverData().tables().row<BookRow>(bookID);
    const auto group = newGroup(panel);
    layout::column(
        {figures::createBookIcon(group, book.specialtyID, figures::BookSize::large),
         figures::createStars(group, book.star),
         ui::newText({.parent = group, .text = "«" + book.name + "»", .size = 26, .color = gColor::yellow}),
         ui::newText({.parent = group,
                      .text = fmt::format("Способности ({}): {}", getSpecialtyName(static_cast<int>(book.specialtyID)),
                                          numlib::grouped(book.star)),
                      .color = gColor::orange})},
        {.gap = 10});
    return group;
}

} // namespace outfits
