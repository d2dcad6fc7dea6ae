/*
 * Builds the recharge screen and leads a payment from the tap on a card to the receipt. `create`
 * lays out the panel, the tabs and an empty page, which `showTab` fills anew with products or
 * privileges. A purchase and the recheck of waiting orders both end in `celebrate`, which lets the
 * panel catch up before the receipt opens. If the view is gone when a purchase completes, the
 * receipt opens without the panel.
 */
#include "scene/home/recharge/rechargeView.hpp"

#include "engine/platform/nativeBridge.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/home/recharge/privilegeList.hpp"
#include "scene/home/recharge/receiptPopup.hpp"
#include "sdks/payment.hpp"
#include "sdks/sdk.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace recharge {
namespace {

// The order must match the tabs given to the tab bar, whose index `showTab` receives: 0 for
// products, 1 for privileges.
enum Tab { goldTab, privilegesTab };

constexpr Rect area = gUI::ScreenFrame::area;
// The panel is 220 high, so the tabs lie 264 below the top of the area and the page begins at 306.
constexpr float tabsY = area.top + VipPanel::size.height + 44;
constexpr Rect pageArea{area.left, tabsY + 42, area.right, area.bottom - 66};
constexpr float cardGap = 14;

} // namespace

void RechargeView::create()
{
    nativeBridge().goStore();
    sdk().submitExtraData(RoleEvent::rechargeOpened);

    const auto frame = gUI::createScreenFrame({.parent = this, .text = "Пополнение", .path = std::string(backdrop)});
    vipPanel = frame->content->add<VipPanel>();
    layout::align(vipPanel, area, anchor::top);
    gUI::createTabBar({.parent = frame->content,
                       .tabs = {{"products", "Слитки"}, {"privileges", "Привилегии"}},
                       .x = stageCenter.x,
                       .y = tabsY,
                       .onSelect = [this](int tab) { showTab(tab); }});
    page = newGroup(frame->content);
    ui::newText({.parent = frame->content,
                 .text = "*Если пополнение не прошло, войдите в игру заново и обновите страницу "
                         "или напишите в службу поддержки",
                 .size = 18,
                 .color = gColor::muted,
                 .width = area.width(),
                 .x = stageCenter.x,
                 .y = area.bottom,
                 .anchor = anchor::bottom});
    showTab(goldTab);

    // Comes after the layout because `celebrate` needs `vipPanel`.
    model().recheckOrderList(whileShown([this](const Receipt& receipt) { celebrate(receipt); }));
}

void RechargeView::leave()
{
    sdk().submitExtraData(RoleEvent::rechargeClosed);
    View::leave();
}

void RechargeView::showTab(int tab)
{
    // The cards are children of the page, so their handles go with them. On the privileges tab
    // `buy` then finds no card to refresh.
    cards.clear();
    page->removeChildren();
    if (tab == goldTab)
        addProducts();
    else
        addPrivilegeList(page, pageArea);
}

void RechargeView::addProducts()
{
    for (const ProductEntry& product : runtimeData().productList) {
        // Ends the loop at the first id above the limit, so it counts on the gold products
        // standing before the others in the list.
        if (product.id > payment::goldProductCount)
            break;
        cards.push_back(page->add<ProductCard>(product));
        gFunc::setTap(cards.back(), [this, id = product.id] { buy(id); }, {.pressedScale = 0.95f, .normalScale = 1});
    }
    layout::grid({cards.begin(), cards.end()}, {.columns = 2, .gap = cardGap, .x = stageCenter.x, .y = pageArea.top});
}

void RechargeView::buy(int productID)
{
    // The store may take its time, and the player may have left by then.
    model().lordBox(productID, [view = Handle<RechargeView>(this)](const Receipt& receipt) {
        if (!view) {
            openPopup<ReceiptPopup>(receipt);
            return;
        }
        for (const auto& card : view->cards)
            card->refreshDouble();
        view->celebrate(receipt);
    });
}

void RechargeView::celebrate(const Receipt& receipt)
{
    vipPanel->catchUp([receipt] { openPopup<ReceiptPopup>(receipt); });
}

} // namespace recharge
