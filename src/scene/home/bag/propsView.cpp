/*
 * Builds the bag screen and keeps it in step with the player record. A tab empties `page` and
 * fills it again, either with the synthesis page or with a detail panel and a grid. Those two work
 * through the handles of the view: the grid reports its choice to the panel, and the panel has the
 * grid redraw. A change of the record refreshes the red dot, and a finished use refreshes panel
 * and grid. `page` must exist before the first tab is selected, since the selection fills it.
 */
#include "scene/home/bag/propsView.hpp"

#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/userModel.hpp"
#include "scene/home/bag/synthesisPage.hpp"

namespace bag {
namespace {

// The values are positions in the list given to `createTabBar`; both must keep the same order.
enum Tab { itemsTab, synthesisTab, titlesTab, outfitsTab };

constexpr float tabsY = 152;
constexpr Rect gridArea{20, 182, 730, 892};
constexpr Rect synthesisArea{20, 182, 730, 1314};
constexpr float noteY = 913;
// 1314 is the lower edge of the panel, and half its height is taken off to reach its centre: a
// height of 400 would give 1114.
constexpr Point detailAt{stageCenter.x, 1314 - DetailPanel::size.height / 2};

/// Gives the room on it.
Rect addTray(Handle<Group> page, Rect area)
{
    constexpr float margin = 20;
    ui::newSprite9Image({.parent = page,
                         .path = "assets/image/bag/tray.png",
                         .width = area.width(),
                         .height = area.height(),
                         .x = area.center().x,
                         .y = area.center().y});
    // The picture covers the whole area, while the content gets 20 less on each side and so stays
    // off the rim.
    return area.inset(margin);
}

} // namespace

void PropsView::create()
{
    // Read before a tab is selected, because the first grid takes it when it is built.
    flicker = model().params<Params>().res;
    const auto frame = gUI::createScreenFrame({.parent = this, .text = "Сумка", .path = std::string(backdrop)});
    page = newGroup(frame->content);
    tabs = gUI::createTabBar(
        {.parent = frame->content,
         .tabs = {{"items", "Предметы"}, {"synthesis", "Синтез"}, {"titles", "Звание"}, {"outfits", "Облик"}},
         .x = stageCenter.x,
         .y = tabsY,
         .onSelect = [this](int tab) { refreshContent(tab); }});
    tabs->select(itemsTab);
    // The connection below reports later changes only, so the first state is set by hand.
    refreshRedDot();
    userModel().changed.connect(this, [this] { refreshRedDot(); });
    model().used.connect(this, [this](int propID, const PropYield& yield) { afterUse(propID, yield); });
}

void PropsView::refreshContent(int tab)
{
    // This takes away the previous grid and panel too, which is what leaves both handles empty on
    // the synthesis tab; `afterUse` relies on it.
    page->removeChildren();
    switch (tab) {
    case synthesisTab: page->add<SynthesisPage>(this, model(), addTray(page, synthesisArea)); break;
    case titlesTab: showShelf(Shelf::titles); break;
    case outfitsTab: showShelf(Shelf::outfits); break;
    default: showShelf(Shelf::items);
    }
}

void PropsView::showShelf(Shelf shelf)
{
    // The panel must come before the grid, whose constructor chooses the first entry and so calls
    // `detail->show`. The panel's callback reads `grid` when it is called and not now, so it finds
    // the grid made below.
    detail = page->add<DetailPanel>(ItemActions(this, model()), [this] { grid->refreshAndAddProps({}); });
    detail->setPosition(detailAt);
    // The grid gets its own copy of `flicker`. The one here is cleared when a flash has ended;
    // until then, a newly opened items tab flashes again.
    grid = page->add<ItemGrid>(ItemGrid::Options{.shelf = shelf,
                                                 .entries = listOf(shelf),
                                                 .area = addTray(page, gridArea),
                                                 .shortage = flicker,
                                                 .onChoose = [this](const AwardEntry& entry) { detail->show(entry); },
                                                 .onFlashed = [this] { flicker = Shortage::none; }});
    if (shelf == Shelf::outfits)
        gUI::createPlate({.parent = page,
                          .text = "*Используется на страницах красавиц и советников",
                          .kind = gUI::PlateKind::shade,
                          .size = 20,
                          .width = gridArea.width(),
                          .height = 36,
                          .x = stageCenter.x,
                          .y = noteY});
}

void PropsView::refreshRedDot()
{
    tabs->setRedDot(synthesisTab, model().isHadCanCompound());
}

void PropsView::afterUse(int propID, const PropYield& yield)
{
    // A use can also end while the synthesis tab is open, where there is nothing to refresh. The
    // celebration below stands outside the test, so it is asked for on every tab.
    if (grid) {
        detail->show(AwardEntry::item(propID));
        grid->refreshAndAddProps(yield.newProps);
    }
    gUI::showUnLockServant();
}

} // namespace bag
