/*
 * Shows the entries of one shelf as rows of icons and reports the chosen one. The row view asks
 * for a row by its index, and `addSlot` builds each slot afresh from `options.entries` and
 * `chosenIndex`; these two are what survives a reload. A tap moves the frame at once and calls
 * `onChoose`, while `refreshAndAddProps` appends new ids and reloads the list. On the items shelf,
 * slots that relieve the shortage flash until one of the effects has ended.
 */
#include "scene/home/bag/itemGrid.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "rules/ownItems.hpp"

#include <fmt/format.h>

namespace bag {
namespace {

constexpr int columns = 5;
constexpr int rowsInView = 5;
constexpr Millis flashTime = 600;
constexpr int flashes = 2;
constexpr std::string_view chosenPicture = "assets/image/bag/chosen.png";

bool isGreyed(Shelf shelf, const AwardEntry& held)
{
    if (held.amount <= 0)
        return true;
    // A held entry can be grey on the titles shelf alone. The count is known to be positive here,
    // so a negative `isPast` means that the time has run out. The background is judged by its
    // count and not by its time.
    return shelf == Shelf::titles && held.id != ownItem::vipBackground &&
           isPast(serverData().table<PropRow>().at(held.id)) < 0;
}

} // namespace

ItemGrid::ItemGrid(Options given) : options(std::move(given))
{
    // Slots are spread around the middle of the row: an area 700 wide gives a pitch of 140 and
    // offsets from -280 to 280. Row 2 holds the entries 10 to 14.
    const float pitch = options.area.width() / columns;
    list = gUI::createRowView({.parent = this,
                               .name = "grid",
                               .area = options.area,
                               .rowHeight = options.area.height() / rowsInView,
                               .isTableView = true,
                               .createItemFunc =
                                   [=, this](Handle<Group> row, int rowIndex) {
                                       for (int column = 0; column < columns; ++column)
                                           addSlot(row, rowIndex * columns + column,
                                                   pitch * (column - (columns - 1) / 2.f));
                                   },
                               .picturesOf = [this](int rowIndex) { return rowPictures(rowIndex); }});
    refreshAndAddProps({});
    // This calls `onChoose` from inside the constructor, before the owner has received the handle
    // of the grid, so whatever the callback uses must exist already.
    if (!options.entries.empty())
        choose(0);
}

void ItemGrid::refreshAndAddProps(const std::vector<int>& newProps)
{
    // Each id is searched among the entries, including those just added, so a repeated id gets one
    // slot. Nothing is removed or moved, which keeps `chosenIndex` and the indices held by the
    // taps valid.
    for (const int propID : newProps)
        if (std::ranges::count(options.entries, propID, &AwardEntry::id) == 0)
            options.entries.push_back(AwardEntry::item(propID));
    // Rounds up and fills the view at least: 25 entries give 29 / 5 = 5 rows, 26 give 30 / 5 = 6.
    // At five rows everything is in view, so scrolling is locked.
    const int rows = std::max(rowsInView, static_cast<int>(options.entries.size() + columns - 1) / columns);
    list->reload(rows);
    list->view->setIsLocked(rows == rowsInView);
}

void ItemGrid::addSlot(Handle<Group> row, int index, float x)
{
    // The rest of a short row gets empty icons, with neither a name nor a tap.
    if (index >= std::ssize(options.entries)) {
        gUI::createIcon(row, {}, x);
        return;
    }
    const AwardEntry held = gUI::asHeld(options.entries[index]);
    const auto slot = newGroup(row, x);
    slot->setName(fmt::format("item{}", held.id));
    gUI::createIconWithNum({.parent = slot,
                            .award = held,
                            .showsAmount = options.shelf != Shelf::titles,
                            .onTap =
                                [=, this] {
                                    highlight(slot);
                                    choose(index);
                                }})
        ->setGray(isGreyed(options.shelf, held));
    // A reload builds the slots anew, so the frame is put back by index and not by the old slot.
    if (index == chosenIndex)
        highlight(slot);
    if (options.shelf == Shelf::items && relieves(held.id, options.shortage))
        flash(slot);
}

std::vector<std::string> ItemGrid::rowPictures(int rowIndex) const
{
    // The frame's picture is listed for every row, because a tap can bring it to any of them.
    // Places past the end ask for the pictures of an empty entry, as `addSlot` draws one there.
    std::vector files{std::string(chosenPicture)};
    for (int index = rowIndex * columns; index < (rowIndex + 1) * columns; ++index) {
        const auto icon =
            gUI::iconPictures(index < std::ssize(options.entries) ? options.entries[index] : AwardEntry{});
        files.insert(files.end(), icon.begin(), icon.end());
    }
    return files;
}

void ItemGrid::choose(int index)
{
    chosenIndex = index;
    options.onChoose(options.entries[index]);
}

void ItemGrid::highlight(Handle<Group> slot)
{
    chosenFrame.remove();
    chosenFrame = newImage(slot, chosenPicture);
}

void ItemGrid::flash(Handle<Group> slot)
{
    gUI::createEffectSprite({.parent = slot,
                             .name = "box_light",
                             .time = flashTime,
                             .loop = flashes,
                             .onComplete =
                                 [this] {
                                     // Slots built from now on no longer flash, and `onFlashed`
                                     // lets the owner forget its own copy. Several slots may end
                                     // their effects one after another; the repeat sets the same
                                     // value again.
                                     options.shortage = Shortage::none;
                                     tryCall(options.onFlashed);
                                 }})
        ->setName("flash");
}

} // namespace bag
