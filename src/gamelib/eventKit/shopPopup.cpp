/*
 * Draws an event's shop in a popup and fills its page with one tab at a time. The model is entered
 * first, and the popup opens only when that calls back, so the first page already has its counts.
 * Choosing a tab empties the page and builds it again from the shared model, which the cards also
 * use for their requests. The shop tab leaves callbacks in stockRefreshers, so that a purchase or
 * a change of the player record updates the figures in place, without a rebuild. The exchange tab
 * is built by a free function that needs a parent, a model and a room, but no popup.
 */
#include "gamelib/eventKit/shopPopup.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/tierCard.hpp"
#include "gamelib/eventKit/shopCards.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/userModel.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace eventKit {
namespace {

constexpr float tabsY = 36;

// Looked up by its tab and not by its place, so the order of the rows is free; the order on screen
// comes from the shop's options.
struct TabLook {
    ShopTab tab;
    const char* name;
    const char* text;
};
constexpr TabLook tabLooks[] = {{ShopTab::shop, "tabShop", "Лавка"},
                                {ShopTab::storehouse, "tabStorehouse", "Склад"},
                                {ShopTab::exchange, "tabExchange", "Обмен"}};

// The result of the search is dereferenced unchecked, so a tab must have its row in tabLooks
// before a shop may list it.
const TabLook& lookOf(ShopTab tab)
{
    return *std::ranges::find(tabLooks, tab, &TabLook::tab);
}

} // namespace

// A back level in the options does two things: it sets the popup's level and lets the back action
// close it. The base reads shopModel before the member takes it over by the move, since bases are
// initialised first.
ShopPopup::ShopPopup(std::shared_ptr<ShopViewModel> shopModel)
    : Popup({.level = shopModel->options.backLevel.value_or(backLevel::popup),
             .dim = 0.5f,
             .closesOnBack = shopModel->options.backLevel.has_value()}),
      model(std::move(shopModel))
{
    setName("eventShop");
    // The model has its fresh counts before it emits, so the open tab is only drawn again.
    model->renewed.connect(this, [this] { show(shownTab); });
    // The role read again after a lost answer brings the holdings that the rows count.
    userModel().changed.connect(this, [this] { refreshStock(); });
    // A daily shop of the server's asks for its counts again at the change of day. The redraw is
    // wrapped because the answer comes later, when the popup may no longer be shown.
    if (const auto* server = std::get_if<ServerShop>(&model->options.source); server && server->isDaily)
        gFunc::everyDay(this, [this] { model->reqActivityShop(whileShown([this] { show(shownTab); })); });
    box = gUI::createCommonBox(
        {.parent = panel, .text = model->options.title, .width = width, .height = height, .onClose = [this] {
             close();
         }});
    const std::vector<ShopTab>& shown = model->options.tabs;
    // The builders measure from pageTop, so the page is raised by half of it: what they place at
    // 80 stands at 40, in the room that the tab bar leaves free.
    if (shown.size() == 1) {
        // A shop of one tab is that tab alone, beneath its title.
        page = newGroup(box->content, 0, -pageTop / 2);
        show(shown.front());
        return;
    }
    std::vector<gUI::TabEntry> entries;
    for (const ShopTab tab : shown)
        entries.push_back({lookOf(tab).name, lookOf(tab).text});
    // The entries were pushed in the order of the options' tabs, so the index of an entry is also
    // the index of its tab there.
    const auto tabs = gUI::createTabBar(
        {.parent = box->content,
         .tabs = entries,
         .width = box->area().width(),
         .y = tabsY,
         .onSelect = [this](int index) { show(model->options.tabs.at(static_cast<std::size_t>(index))); }});
    // The page has to exist before a tab is selected, since show empties and fills it.
    page = newGroup(box->content);
    // Clamped to the last tab: with two tabs, a firstTab of 5 selects index 1.
    tabs->select(static_cast<int>(std::min(model->options.firstTab, shown.size() - 1)));
}

// Also the way to redraw the open tab: called with shownTab, it builds the same page from the
// present counts.
void ShopPopup::show(ShopTab tab)
{
    shownTab = tab;
    page->removeChildren();
    // The refreshers hold handles to what was just removed from the page, so they must go with it,
    // before a builder adds new ones.
    stockRefreshers.clear();
    switch (tab) {
    case ShopTab::shop: buildShop(page); break;
    case ShopTab::storehouse: buildStorehouse(page); break;
    case ShopTab::exchange: buildExchange(page); break;
    }
}

// Only the shop tab leaves refreshers. On the other tabs the list is empty and this changes
// nothing.
void ShopPopup::refreshStock()
{
    for (const Callback<>& refresher : stockRefreshers)
        refresher();
}

void ShopPopup::buildShop(Handle<Group> parent)
{
    const Rect area = box->area();
    const auto gold = gUI::createAmountPlate({.parent = parent,
                                              .name = "gold",
                                              .text = numlib::grouped(userModel().gold),
                                              .path = gUI::resIconPath(Resource::gold),
                                              .width = 220,
                                              .x = area.right - 130,
                                              .y = pageTop + 30});
    stockRefreshers.push_back([gold] { gold->setText(numlib::grouped(userModel().gold)); });
    const auto list = newScrollView(
        parent, {.area = {area.left, pageTop + 70, area.right, area.bottom}, .padding = {.top = 8, .bottom = 16}});
    float y = 0;
    int number = 0;
    for (const eventShop::Offer& offer : model->options.offers) {
        // Recharge rows take no number and leave no gap: an offer, a recharge row and an offer are
        // numbered 1, none and 2. Without the event's tiers the row is left out.
        if (offer.buyType == eventShop::BuyType::rechargeTier) {
            if (model->rechargeTiers())
                y += addRechargeTier(list->content(), offer, y) + cardGap;
            continue;
        }
        // A purchase refreshes every card and the gold, not just its own card, since another row
        // may count the same item.
        const auto card = createShopCard({.parent = list->content(),
                                          .model = *model,
                                          .offer = offer,
                                          .number = ++number,
                                          .width = area.width(),
                                          .y = y,
                                          .onBought = [this](const Awards&) { refreshStock(); }});
        stockRefreshers.push_back([card] { card->refreshStock(); });
        y += card->fullHeight() + cardGap;
    }
}

void ShopPopup::buildStorehouse(Handle<Group> parent)
{
    const Rect area = box->area();
    const auto list = newScrollView(
        parent, {.area = {area.left, pageTop + 10, area.right, area.bottom}, .padding = {.top = 8, .bottom = 16}});
    std::vector<int> items;
    // A list given by the options is used even when empty. Otherwise the items are the first
    // rewards of the thinned offers; removeIDTable lists no offer without rewards, so front() has
    // an entry to return.
    if (model->options.storeItems)
        items = *model->options.storeItems;
    else
        for (const eventShop::Offer& offer : removeIDTable(model->options.offers))
            items.push_back(offer.rewardFormat.front().id);
    float y = 0;
    for (const int propID : items) {
        if (userModel().propNumber(propID) < 1)
            continue;
        Callback<> choose;
        if (model->options.onChoose)
            choose = [this, propID] {
                if (model->options.onChoose(propID)) {
                    // Cleared before closing, so that leaving with a chosen item does not also run
                    // the shop's own onClosed.
                    onClosed = nullptr;
                    closeAtOnce();
                }
            };
        createStoreCard({.parent = list->content(),
                         .model = *model,
                         .propID = propID,
                         .width = area.width(),
                         .y = y,
                         .onChoose = choose});
        y += storeCardHeight + cardGap;
    }
    // Each card moves y on by 184, so zero means that no listed item is held.
    if (y == 0)
        gUI::createEmptyNotice(
            {.parent = parent, .text = "Нет предметов, которые можно использовать", .y = (pageTop + area.bottom) / 2});
}

// Needs rechargeTiers() to be present, which buildShop checks before the call. The card is scaled
// from its own width to the box's, and the height returned is the scaled one, so that the next row
// starts below it.
float ShopPopup::addRechargeTier(Handle<Group> list, const eventShop::Offer& offer, float top)
{
    const RechargeTiers& tiers = *model->rechargeTiers();
    const float scale = box->area().width() / gUI::TierCard::width;
    const float height = gUI::TierCard::heightFor(offer.rewardFormat.size()) * scale;
    // This price is not paid: it is the goal that the recharged sum is measured against.
    const Amount goal = offer.price.amount;
    const auto card = list->add<gUI::TierCard>(
        gUI::TierCardOptions{.name = fmt::format("offer{}", offer.buyID),
                             .title = offer.name,
                             .awards = offer.rewardFormat,
                             .progress = tiers.recharged,
                             .goal = goal,
                             .isClaimed = tiers.isClaimed(offer.buyID),
                             .line = {{"Пополните счёт, чтобы получить эти награды"}},
                             .request = [request = tiers.request, offer, shop = model](gUI::Granted granted) {
                                 request(offer, std::move(granted), shop->acting());
                             }});
    // Placed by its middle, hence half the scaled height below the top.
    card->setScale(scale);
    card->setPosition(box->area().width() / 2, top + height / 2);
    return height;
}

void ShopPopup::buildExchange(Handle<Group> parent)
{
    createExchangeTab({.parent = parent, .model = *model, .area = box->area(), .top = pageTop});
}

void createExchangeTab(const ExchangeTabOptions& options)
{
    const Rect area = options.area;
    // The callbacks below outlive the options, so they copy this pointer; the model itself must
    // live as long as the tab.
    ShopViewModel* model = &options.model;
    const auto points = gUI::createValueLine({.parent = options.parent,
                                              .name = "points",
                                              .text = model->options.pointsLabel,
                                              .value = numlib::grouped(model->counts.surplusIntegral),
                                              .size = 24,
                                              .valueColor = gColor::deepYellow,
                                              .x = area.left + 10,
                                              .y = options.top + 30});
    const auto list = newScrollView(options.parent, {.area = {area.left, options.top + 70, area.right, area.bottom},
                                                     .padding = {.top = 8, .bottom = 16}});
    const bool isRows = std::holds_alternative<ExchangeRowTexts>(model->options.exchangeLayout);
    const auto& exchanges = model->options.exchanges;
    for (std::size_t index = 0; index < exchanges.size(); ++index) {
        // In the shelf layout index 4 falls on shelf 1, column 1: the card's middle is at the
        // centre of the width and at 320 + 145 = 465, and its shelf at 320 + 48 = 368. As a row,
        // the same index has its middle at 4.5 * 150 = 675.
        const std::size_t shelf = index / exchangesPerShelf;
        if (!isRows && index % exchangesPerShelf == 0)
            newImageRect(list->content(), shelfPath, {area.width(), shelfHeight}, area.width() / 2,
                         static_cast<float>(shelf) * shelfPitch + shelfHeight * 0.8f);
        const float column = static_cast<float>(index % exchangesPerShelf);
        const Point at = isRows ? Point{area.width() / 2, (static_cast<float>(index) + 0.5f) * exchangeRowHeight}
                                : Point{area.width() / 2 + (column - 1) * exchangePitch,
                                        static_cast<float>(shelf) * shelfPitch + exchangeCardHeight / 2};
        createExchangeCard(
            {.parent = list->content(),
             .model = *model,
             .exchange = exchanges[index],
             .x = at.x,
             .y = at.y,
             .width = area.width(),
             .onExchanged = [points, model] { points->setValue(numlib::grouped(model->counts.surplusIntegral)); }});
    }
}

// The callback and then the popup share ownership of the model, which keeps it alive after this
// function returns.
void openEventShop(ShopOptions options)
{
    auto model = std::make_shared<ShopViewModel>(std::move(options));
    model->reqActivityShop(whileTopScreen([model] {
        const auto popup = openPopup<ShopPopup>(model);
        popup->onClosed = model->options.onClosed;
    }));
}

} // namespace eventKit
