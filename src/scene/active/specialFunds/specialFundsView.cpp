/*
 * Lays out a header with the event's dates, countdown and the player's gold, then a list of fund
 * cards, and runs a purchase from a card's button to the closing dialog. The order of the cards
 * and their bought state come from the set of bought funds the view model holds when they are
 * built. A purchase changes the gold line, the button and the stamp in place, so the card keeps
 * its position in the list.
 */
#include "scene/active/specialFunds/specialFundsView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/layers.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace specialFunds {
namespace {

constexpr Rect area = gUI::ScreenFrame::area;
constexpr float headerY = area.top + 80;
constexpr Rect listArea{area.left, area.top + 170, area.right, area.bottom};
constexpr float rowHeight = 360;
// The pause between the end of the seal animation and the dialog, in milliseconds.
constexpr Millis dialogDelay = 300;
constexpr int priceDigits = 50;
constexpr int vipDigits = 52;
/// Where a fund's VIP level starts on its badge, from the badge's middle.
constexpr float vipLevelLeft = 6;
constexpr float goldSide = 44;

std::string art(std::string_view file)
{
    return fmt::format("assets/image/scene/specialFunds/{}", file);
}

} // namespace

void SpecialFundsView::create()
{
    const auto frame = gUI::createScreenFrame({.parent = this, .text = "Фонды", .path = std::string(backdrop)});
    gUI::holdBack(this);
    // The window is empty when the schedule has no row or no entry. The dates and the countdown
    // then stay blank, while the gold line and the cards are built all the same.
    const auto window = getActiveTime();
    const auto header = gUI::createPlate({.parent = frame->content,
                                          .kind = gUI::PlateKind::panel,
                                          .width = 710,
                                          .height = 130,
                                          .x = stageCenter.x,
                                          .y = headerY});
    const auto dates = ui::newText({.parent = header, .size = 22, .color = gColor::deepYellow, .y = -36});
    const auto left = ui::newText({.parent = header, .name = "countdown", .size = 22, .y = 0});
    gold = ui::newText({.parent = header, .name = "gold", .size = 22, .y = 36});
    gold->setRuns({{"Золотых слитков в наличии: "}, {numlib::grouped(userModel().gold), gColor::deepYellow}});
    if (window) {
        dates->setText(timelib::formatDays(window->aStart, window->aEnd));
        // aEnd is the last second in which the event is open, so the countdown runs to the second
        // after it. With aEnd = 1000 it ends at 1001, when getIsOpen() has turned false.
        gFunc::displayCountdown({.txtObj = left, .endsAt = window->aEnd + 1, .prefix = "Осталось: ", .onComplete = [] {
                                     gUI::showTextOption({.text = "Событие «Выгодный фонд» завершено",
                                                          .showType = gUI::ShowType::okAlone,
                                                          .okListener = gUI::homeORmap});
                                 }});
    }
    // The row callback keeps its own copy of this sorted list, so an index goes on meaning the
    // same fund even after a purchase has changed the bought set.
    const auto funds = model().getSortFundsIndex();
    gUI::createRowView(
        {.parent = frame->content,
         .name = "funds",
         .area = listArea,
         .rowNum = static_cast<int>(funds.size()),
         .rowHeight = rowHeight,
         .createItemFunc = [this, funds](Handle<Group> row, int index) { addCard(row, funds.at(index)); }});
}

void SpecialFundsView::addCard(Handle<Group> row, const SpecialFundRow& fund)
{
    constexpr float left = -320;
    const auto card = newGroup(row);
    card->setName(fmt::format("fund{}", fund.founID));
    gUI::createPlate({.parent = card, .kind = gUI::PlateKind::card, .width = 710, .height = rowHeight - 16});
    // Measured from the card's middle: -360 / 2 + 50 = -130.
    constexpr float nameY = -rowHeight / 2 + 50;
    gUI::createPlate({.parent = card, .kind = gUI::PlateKind::pill, .width = 430, .height = 53, .y = nameY});
    ui::newStrokeText({.parent = card,
                       .text = russian::withNote(fund.foundationName, russian::counted(fund.foundDay, russian::days)),
                       .size = 26,
                       .color = Color::rgb(0xffd700),
                       .strokeColor = Color::rgb(0x781306),
                       .width = 400,
                       .y = nameY});
    // A fund with no rewards gets a default entry, which keeps front() off an empty list and lets
    // the rest of the card be built.
    const AwardEntry daily = fund.rewadFormat.empty() ? AwardEntry{} : fund.rewadFormat.front();
    gUI::createIconWithNum({.parent = card, .award = daily, .hasGlow = true, .size = 120, .x = left + 70, .y = 10});
    const auto badge = newGroup(card);
    badge->setName("vip");
    badge->setPosition(left + 70, 100);
    newImage(badge, art("vip.png"));
    // The level follows the painted «VIP» a blank apart, clear of the badge's tip however many digits it has.
    gUI::createNumImg({.parent = badge,
                       .text = std::to_string(fund.VIPLimit),
                       .imgType = vipDigits,
                       .x = vipLevelLeft,
                       .anchor = anchor::left});
    const auto price = newGroup(card);
    price->setName("price");
    // Anchored at the left like the column it goes into, so a longer price grows to the right and
    // its start stays in line with the texts above.
    layout::row({newImage(price, art("price.png")),
                 gUI::createNumImg({.parent = price, .text = numlib::grouped(fund.nowValue), .imgType = priceDigits}),
                 newImageRect(price, "assets/image/res/4.png", {goldSide, goldSide})},
                {.gap = 8, .anchor = anchor::left});
    layout::column(
        {ui::newText({.parent = card,
                      // One colon to the line, its label's; the item after it keeps the table's form.
                      .text = fmt::format("Эффект: {} в день на {}", russian::times(getFormatName(daily), daily.amount),
                                          russian::counted(fund.foundDay, russian::days)),
                      .size = 21,
                      .align = Align::left,
                      .width = 420}),
         ui::newText(
             {.parent = card, .text = "Скидка: " + fund.percentValue + "\u00a0%", .size = 21, .color = gColor::green}),
         price},
        {.gap = 14, .x = left + 160, .y = 10, .anchor = anchor::left});
    const auto stamp = newImage(card, art("bought.png"), 250, 60);
    stamp->setName("bought");
    // Created for unbought funds too, but hidden: buy() needs a stamp at hand to reveal when the
    // purchase goes through.
    stamp->setVisible(model().getIsBuyFoun(fund.founID));
    // A bought fund's card ends here, without a buy button.
    if (model().getIsBuyFoun(fund.founID))
        return;
    const auto button = gUI::createCommonButton({.parent = card,
                                                 .name = "buy",
                                                 .text = "Купить",
                                                 .btnType = gUI::Btn::gold,
                                                 .width = 170,
                                                 .height = 56,
                                                 .x = 250,
                                                 .y = 110});
    // The capture copies the row itself although fund is a reference, so the handler doesn't
    // depend on where the row was stored.
    button->onRelease = [=, this] { buy(fund, button, stamp); };
}

void SpecialFundsView::buy(const SpecialFundRow& fund, Handle<DisplayObject> button, Handle<DisplayObject> stamp)
{
    // Both checks run before a request is sent, VIP level first. Equality is enough in each: at a
    // price of 500, a player with 499 gold is led to the recharge prompt and one with 500 goes on
    // to the request.
    if (userModel().vipLV < fund.VIPLimit)
        return void(gUI::toast("Для покупки не хватает уровня VIP"));
    if (userModel().gold < fund.nowValue)
        return void(gUI::gotoRecharge());
    model().reqBuy(
        fund, whileShown([=, this] {
            // By now reqBuy() has stored the new gold total and marked the fund as bought, so
            // userModel() gives the balance after the purchase.
            gold->setRuns({{"Золотых слитков в наличии: "}, {numlib::grouped(userModel().gold), gColor::deepYellow}});
            button->setVisible(false);
            stamp->setVisible(true);
            // The shield is made while the animation's options are being built, not when the
            // animation ends, so it is there for the seal and the pause after it. It is released
            // just before the dialog opens, which needs the player's tap.
            animations::seal(stamp, {.onComplete = [this, shield = ui::touchShield("funds")] {
                                 after(dialogDelay, [shield] {
                                     shield.release();
                                     gUI::showTextOption({.text = "Покупка совершена! Награды фонда ждут вас в "
                                                                  "заданиях, во вкладке фондов",
                                                          .showType = gUI::ShowType::okAlone,
                                                          .okText = "К заданиям",
                                                          .okListener = [] { gFunc::gotoScene("home.missionView"); }});
                                 });
                             }});
        }));
}

} // namespace specialFunds
