/*
 * Builds the shop screen from a fixed part, with the counter, the gold plate and the tab bar, and
 * a changing part held in the group `page`. A tab tap, the daily reread of the limits and the
 * model's `renewed` signal all lead to `showTab`, which empties `page` and fills it again from the
 * offer tables. Nothing is patched in place, so a redraw takes in both new counts and offers that
 * have opened or closed. The cards receive the model together with their own row.
 */
#include "scene/home/shop/shopView.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/tableView.hpp"
#include "gamelib/awards/resourcePlate.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/timelib.hpp"
#include "scene/home/shop/offerCards.hpp"
#include "ui/layout.hpp"

namespace shop {
namespace {

// The values follow the order of the tabs in `create`, since `showTab` compares the tab bar's
// number with them.
enum Tab { singlesTab, packagesTab };

constexpr Rect area = gUI::ScreenFrame::area;
constexpr Rect counter{area.left, area.top, area.right, area.top + 220};
// Everything below hangs on the counter's height: the tabs are centred 264 below the top of `area`
// (220 + 44) and the list begins at 304.
constexpr float tabsY = counter.bottom + 44;
constexpr Rect listArea{area.left, tabsY + 40, area.right, area.bottom};

} // namespace

void ShopView::create()
{
    const auto frame = gUI::createScreenFrame({.parent = this, .text = "Магазин", .path = std::string(backdrop)});
    newImage(frame->content, "assets/image/shop/counter.png", counter.center().x, counter.center().y);
    const auto gold = gUI::createResourcePlate(
        {.parent = frame->content, .resource = Resource::gold, .width = 240, .onPlus = gUI::gotoRechargeScene});
    layout::align(gold, counter, anchor::topRight, 16);

    gUI::createTabBar({.parent = frame->content,
                       .tabs = {{"singles", "Товары"}, {"packages", "Наборы VIP"}},
                       .x = stageCenter.x,
                       .y = tabsY,
                       .onSelect = [this](int tab) { showTab(tab); }});
    // Made once and kept. It has to exist before the first `showTab`, which empties it straight
    // away.
    page = newGroup(frame->content);
    showTab(singlesTab);
    // The day's limits come back at midnight, on the tab that is open.
    gFunc::everyDay(this, [this] { model().reqEnter(whileShown([this] { showTab(shownTab); })); });
    model().renewed.connect(this, [this] { showTab(shownTab); });
}

void ShopView::showTab(int tab)
{
    // Remembered before drawing, so that a later refresh redraws the tab the player is on.
    shownTab = tab;
    page->removeChildren();
    if (tab == singlesTab)
        addSingles();
    else
        addPackages();
}

void ShopView::addSingles()
{
    // The row callbacks run after this method has returned, so they capture the vector by value.
    const std::vector<GiftRow> gifts = singlesOnSale();
    gUI::createRowView(
        {.parent = page,
         .area = listArea,
         .rowNum = static_cast<int>(gifts.size()),
         .rowHeight = SingleCard::rowHeight,
         .isTableView = true,
         .createItemFunc = [=, this](Handle<Group> row, int index) { row->add<SingleCard>(model(), gifts[index]); },
         .picturesOf = [=](int index) { return SingleCard::pictures(gifts[index]); }});
}

void ShopView::addPackages()
{
    // The end is taken over the whole table, not just the open offers, so this line does not
    // depend on the list below it.
    if (const auto endsAt = packagesEnd())
        addCountdown(*endsAt);
    const std::vector<FavourableRow> packages = packagesOnSale();
    if (packages.empty()) {
        gUI::createEmptyNotice({.parent = page,
                                .text = "Наборов VIP пока нет, следите за акциями",
                                .x = listArea.center().x,
                                .y = listArea.center().y});
        return;
    }
    // The table and the card share this function, which keeps a card in the middle of its row when
    // heights differ: a row of 300 puts it at 150.
    const auto heightOf = [=](int index) { return PackageCard::rowHeight(packages[index]); };
    const auto buildRow = [=, this](Handle<Group> row, int index) {
        row->add<PackageCard>(model(), packages[index])->setPosition(listArea.width() / 2, heightOf(index) / 2);
    };
    newTableView(page, {.area = listArea,
                        .rowCount = static_cast<int>(packages.size()),
                        .heightOf = heightOf,
                        .buildRow = buildRow,
                        .picturesOf = [=](int index) { return PackageCard::pictures(packages[index]); }})
        ->setName("list");
}

void ShopView::addCountdown(Seconds endsAt)
{
    // A child of `page`, so changing the tab removes it with the list.
    const auto line = gUI::createPlate(
        {.parent = page, .name = "countdown", .kind = gUI::PlateKind::pill, .size = 21, .width = 430, .height = 40});
    layout::align(line, counter, anchor::bottomRight, 16);
    const auto show = [=] {
        const Seconds left = endsAt - timelib::getCurTime();
        // Zero still counts as running: with 60 seconds left the time is shown, at 0 it is still
        // shown, and at -1 the text changes.
        line->setText(left < 0 ? "Завершено" : "До окончания: " + timelib::format(left));
    };
    // Filled at once, or the plate would stay blank until the first tick.
    show();
    gFunc::everySecond(line, show);
}

} // namespace shop
