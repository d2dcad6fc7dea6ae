/*
 * Sells goods for banquet coins and lets the player pay gold to have the offers replaced. The
 * constructor builds the fixed parts, and refresh() redraws all that depends on the model's shop:
 * the balance, the renewals left and the grid of offers. A purchase starts from an offer's button,
 * is checked again against the model's present state and then requested; a renewal first asks for
 * consent to its price. The answers of both lead back to refresh(), though a purchase may need
 * only the balance rewritten.
 */
#include "scene/map/banquets/shopPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/map/banquets/backKey.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace banquets {
namespace {

constexpr Size window{690, 1020};
// Three cards with gaps of 16 between them take 3 * 200 + 2 * 16 = 632, which fits the window's
// width of 690.
constexpr float offerWidth = 200, offerHeight = 300;

} // namespace

ShopPopup::ShopPopup(FeastViewModel& model)
    : WindowPopup({.name = "feastShop", .text = "Лавка банкета", .width = window.width, .height = window.height}),
      model(model)
{
    leaveOnBack(this);
    points = gUI::createValueLine({.parent = content,
                                   .name = "points",
                                   .text = "Монеты лавки: ",
                                   .size = 26,
                                   .color = gColor::yellow,
                                   .width = 400,
                                   .x = area().left + 10,
                                   .y = 34});
    grid = newGroup(content);
    renewals = ui::newText({.parent = content,
                            .name = "renewals",
                            .size = 22,
                            .x = area().left + 10,
                            .y = area().bottom - 90,
                            .anchor = anchor::left});
    gUI::createCommonButton({.parent = content,
                             .name = "renew",
                             .text = "Обновить",
                             .btnType = gUI::Btn::gold,
                             .width = 170,
                             .height = 60,
                             .x = area().right - 95,
                             .y = area().bottom - 70,
                             .onRelease = [this] { renew(); }});
    const auto countdown = gUI::createValueLine({.parent = content,
                                                 .name = "autoRenew",
                                                 .text = "Обновится через: ",
                                                 .size = 22,
                                                 .width = 440,
                                                 .x = area().left + 10,
                                                 .y = area().bottom - 40});
    // Judged once, before the countdown starts. If the renewal moment had already passed when the
    // window opened, the end of the countdown brings no dialog; otherwise the player would be told
    // to leave a shop just entered.
    const bool hasRunOut = model.shop().renewsAt <= timelib::getCurTime();
    gFunc::displayCountdown({.txtObj = countdown,
                             .endsAt = model.shop().renewsAt,
                             .prefix = "Обновится через: ",
                             .onComplete = [this, hasRunOut] {
                                 if (!hasRunOut)
                                     gUI::showTextOption({.text = "Товары лавки обновляются",
                                                          .showType = gUI::ShowType::okAlone,
                                                          .okListener = [this] { close(); }});
                             }});
    // Comes last because it writes to the balance, the grid and the renewal text, all of which
    // must exist by then.
    refresh();
}

void ShopPopup::refresh()
{
    const Shop& shop = model.shop();
    points->setValue(numlib::grouped(shop.surTotal));
    // With 5 renewals allowed and 3 used the text reads 2/5 in green; with all 5 used it reads 0/5
    // in red.
    const int left = shop.renewalsAllowed - shop.renewalsUsed;
    renewals->setRuns({{"Обновить за золотые слитки: ", gColor::muted},
                       {fmt::format("{}/{}", numlib::grouped(left), numlib::grouped(shop.renewalsAllowed)),
                        left > 0 ? gColor::green : gColor::red}});
    // The cells are built anew each time, so the old ones must go first.
    grid->removeChildren();
    for (std::size_t i = 0; i < shop.offers.size(); ++i) {
        // Offers fill rows of three. Offer index 4 gives row 1, column 1, hence x = 0 and y = 80 +
        // 150 + 316 = 546.
        const std::size_t row = i / 3, column = i % 3;
        // The column is turned into a float before 1 is taken away; as an unsigned number, column
        // 0 would wrap round to a huge value instead of giving -1 and the left-hand cell at -216.
        const auto cell = newGroup(grid, (static_cast<float>(column) - 1) * (offerWidth + 16),
                                   80 + offerHeight / 2 + static_cast<float>(row) * (offerHeight + 16));
        cell->setName(fmt::format("offer{}", i + 1));
        addOffer(cell, shop.offers[i]);
    }
}

void ShopPopup::addOffer(Handle<Group> cell, const ExchangeRow& offer)
{
    gUI::createPlate({.parent = cell, .kind = gUI::PlateKind::card, .width = offerWidth, .height = offerHeight});
    const FeastExchangeRow* goods = model.goodsOf(offer);
    // The first entries of both lists are read below, so each list must have one. An offer without
    // them keeps its place in the grid as an empty card with no price and no button.
    if (!goods || goods->exchangeFormat.empty() || goods->costFormat.empty())
        return;
    const auto icon = gUI::createIconWithNum(
        {.parent = cell, .name = "goods", .award = goods->exchangeFormat.front(), .showsAmount = false, .y = -70});
    icon->setGray(offer.isTaken);
    // Only a reduced offer has a badge, and the discount's value picks the picture, so each
    // discount in use needs an image of that number.
    if (offer.discount < fullPriceDiscount) {
        const auto badge =
            newImage(cell, fmt::format("assets/image/scene/feast/discount{}.png", offer.discount), -62, -118);
        badge->setGray(offer.isTaken);
    }
    if (!offer.isTaken)
        gUI::createPlate({.parent = cell,
                          .name = "one",
                          .text = "1",
                          .kind = gUI::PlateKind::ribbon,
                          .size = 18,
                          .width = 44,
                          .height = 30,
                          .x = 70,
                          .y = -120});
    ui::newText({.parent = cell,
                 .text = getFormatName(goods->exchangeFormat.front()),
                 .size = 18,
                 .fitWidth = offerWidth - 20,
                 .y = 8});
    // Kept as a fractional number, since a discount need not leave a whole price. exchange()
    // computes it in the same way, so the price shown and the price checked agree.
    const double price = getExchangePrice(goods->costFormat.front().amount, offer.discount);
    ui::newText({.parent = cell,
                 .name = "price",
                 .text = "Цена: " + numlib::decimalText(price),
                 .size = 22,
                 .color = gColor::yellow,
                 .y = 50});
    // The handler holds a copy of the offer as it was drawn. exchange() uses it only to look up
    // the current one.
    gUI::createCommonButton({.parent = cell,
                             .name = "exchange",
                             .text = "Обмен",
                             .width = 150,
                             .height = 54,
                             .y = 110,
                             .onRelease = [this, offer, cell] { exchange(offer, cell); }});
}

// Buys one offer. The row passed in may be older than the model's, so it serves only for its offer
// number; whether it is taken, its discount and its cost are read from the row found now.
void ShopPopup::exchange(const ExchangeRow& shown, Handle<Group> cell)
{
    const auto found = std::ranges::find(model.shop().offers, shown.offer, &ExchangeRow::offer);
    const FeastExchangeRow* goods = found == model.shop().offers.end() ? nullptr : model.goodsOf(*found);
    // The order matters: if the offer is no longer in the shop, goods is null and the test stops
    // before the end iterator is dereferenced.
    if (!goods || found->isTaken) {
        gUI::toast("Этот товар уже раскуплен");
        return;
    }
    if (static_cast<double>(model.shop().surTotal) <
        getExchangePrice(goods->costFormat.front().amount, found->discount)) {
        gUI::toast("Не хватает монет лавки");
        return;
    }
    // The answer comes later, so the callback takes copies of the cell and the offer number and
    // not the reference to the row.
    model.reqExchange(*found, whileShown([this, cell, offer = shown.offer](const Awards& reward) {
        gMusic().playEffect("get1");
        // An empty reward simply shows no rising line.
        if (!reward.empty()) {
            const auto rising = gUI::createGainLine({.parent = cell, .award = reward.front(), .y = 40});
            animations::upToDisappera(rising, {.y = 60});
        }
        points->setValue(numlib::grouped(model.shop().surTotal));
        // The offer is looked up afresh, as the shop may have changed with the answer. The grid is
        // redrawn only if this offer is now taken; otherwise the new balance is enough.
        const auto now = std::ranges::find(model.shop().offers, offer, &ExchangeRow::offer);
        if (now != model.shop().offers.end() && now->isTaken)
            refresh();
    }),
                      whileShown([this] { refresh(); }));
}

// Offers a paid renewal. The price depends on how many renewals were used, and the limit is
// checked before the player is asked to spend anything.
void ShopPopup::renew()
{
    const Shop& shop = model.shop();
    const Amount price = getRenewalPrice(shop.renewalsUsed, shop.renewalStep);
    if (shop.renewalsUsed >= shop.renewalsAllowed) {
        gUI::toast("Больше обновлений сегодня нет");
        return;
    }
    gUI::createItemFrame({.format = AwardEntry::resource(Resource::gold, userModel().gold),
                          .num = price,
                          .text1 = "Потратить ",
                          .text2 = ", чтобы обновить товары?",
                          .okListener = whileShown([this, price] {
                              // The gold is read at the moment of consent, as it may have changed
                              // while the question was open. If it falls short, the player is led
                              // to recharge and no renewal is requested.
                              if (price > userModel().gold) {
                                  gUI::gotoRecharge();
                                  return;
                              }
                              // Both callbacks redraw the shop, but only the first announces new
                              // goods.
                              model.reqRefExchange(whileShown([this] {
                                                       gUI::toast("Товары обновлены");
                                                       refresh();
                                                   }),
                                                   whileShown([this] { refresh(); }));
                          })});
}

} // namespace banquets
