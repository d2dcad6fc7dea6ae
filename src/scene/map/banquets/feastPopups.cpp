/*
 * Shows three windows on the banquets' shared view model: past banquets and saboteurs in two tabs,
 * the exchange shop, and the ranking. The messages window rebuilds its list for the chosen tab and
 * can lead on to a saboteur's own hall. The shop keeps its frame and refills its offers from the
 * model after an exchange or a renewal. Replies from the server come back through whileShown
 * callbacks, while the ranking is drawn once from what the model already holds.
 */
#include "scene/map/banquets/feastPopups.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/map/banquets/feastView.hpp"
#include "scene/map/banquets/scoreText.hpp"
#include "util/numberText.hpp"

#include <fmt/format.h>

namespace banquets {
namespace {

constexpr Size window{690, 1020};
constexpr float messageRow = 190, offerWidth = 200, offerHeight = 300;

// The number is the row's index plus 1, so the plates count from 1 in the order of the model's
// list.
Handle<gUI::Plate> numberPlate(Handle<Group> row, int number, float x)
{
    return gUI::createPlate({.parent = row,
                             .text = std::to_string(number),
                             .kind = gUI::PlateKind::pill,
                             .width = 56,
                             .height = 44,
                             .x = x});
}

} // namespace

MessagesPopup::MessagesPopup(FeastViewModel& model, FeastView& view)
    : WindowPopup({.name = "messages", .text = "Информация", .width = window.width, .height = window.height}),
      model(model),
      view(view)
{
    // Must exist before the tab bar: select(0) at the end of that statement fills the first tab
    // through showTab, which begins by emptying this group.
    list = newGroup(content);
    gUI::createTabBar({.parent = content,
                       .tabs = {{"mine", "Мой банкет"}, {"saboteurs", "Информация"}},
                       .width = 440,
                       .y = 40,
                       .onSelect = [this](int tab) { showTab(tab); }})
        ->select(0);
}

void MessagesPopup::showTab(int tab)
{
    list->removeChildren();
    // The list starts at 90 to stay clear of the tab bar, whose centre is at 40.
    const Rect room{area().left, 90, area().right, area().bottom};
    // Tab 0 is the player's own banquets and any other index falls through to the saboteurs, so a
    // third tab would need a branch of its own here.
    if (tab == 0) {
        const auto& feasts = model.pastFeasts();
        // The builder captures a copy of the list, because rows may be built after this method has
        // returned, when the model's list may already be another.
        gUI::createRowView({.parent = list,
                            .text = "Нет соответствующей информации",
                            .area = room,
                            .rowNum = static_cast<int>(feasts.size()),
                            .rowHeight = messageRow,
                            .createItemFunc = [this, feasts](Handle<Group> row, int index) {
                                addPastFeast(row, feasts[static_cast<std::size_t>(index)], index + 1);
                            }});
        return;
    }
    const auto& saboteurs = model.saboteurs();
    gUI::createRowView({.parent = list,
                        .text = "Нет соответствующей информации",
                        .area = room,
                        .rowNum = static_cast<int>(saboteurs.size()),
                        .rowHeight = messageRow,
                        .createItemFunc = [this, saboteurs](Handle<Group> row, int index) {
                            addSaboteur(row, saboteurs[static_cast<std::size_t>(index)], index + 1);
                        }});
}

void MessagesPopup::addPastFeast(Handle<Group> row, const PastFeast& feast, int number)
{
    const float width = area().width();
    gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = width, .height = messageRow - 10});
    numberPlate(row, number, -width / 2 + 44);
    // The number plate is 56 wide and centred 44 from the edge, so it ends at 72. Text starting at
    // 90 leaves a gap of 18 after it, and a width of 120 less than the row leaves 30 free on the
    // right.
    const float left = -width / 2 + 90, textWidth = width - 120;
    ui::newText(
        {.parent = row,
         .text = fmt::format("организовывает {}, всего {} чел. посетило банкет, среди них {} чел. учинили беспорядок.",
                             model.getFeastTypeName(feast.kind), feast.guests, feast.saboteurs),
         .size = 20,
         .width = textWidth,
         .x = left,
         .y = -60,
         .anchor = anchor::topLeft});
    gUI::createValueLine({.parent = row,
                          .text = "Время организации: ",
                          .value = timelib::formatStringTime(feast.time),
                          .size = 20,
                          .width = textWidth,
                          .x = left,
                          .y = 10});
    ui::newText({.parent = row,
                 .texts = {{"Информация банкета: баллы банкета "},
                           {signedScore(feast.score), scoreColor(feast.score)},
                           {" \nОчки банкета "},
                           {signedScore(feast.score), scoreColor(feast.score)}},
                 .size = 20,
                 .x = left,
                 .y = 60,
                 .anchor = anchor::left});
}

void MessagesPopup::addSaboteur(Handle<Group> row, const SaboteurRow& saboteur, int number)
{
    const float width = area().width();
    gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = width, .height = messageRow - 10});
    numberPlate(row, number, -width / 2 + 44);
    const float left = -width / 2 + 90, textWidth = width - 120;
    // The name is fitted into 140 less than the text width, since the time passed stands at the
    // right end of the same line.
    ui::newStrokeText({.parent = row,
                       .text = fmt::format("{}(Номер: {})", saboteur.nickName, saboteur.userID),
                       .size = 22,
                       .color = gColor::yellow,
                       .fitWidth = textWidth - 140,
                       .x = left,
                       .y = -65,
                       .anchor = anchor::left});
    ui::newText({.parent = row,
                 .text = timelib::getTimePass(saboteur.time),
                 .size = 18,
                 .color = gColor::muted,
                 .x = width / 2 - 20,
                 .y = -65,
                 .anchor = anchor::right});
    ui::newText({.parent = row,
                 .text = "Неожиданно учиняет беспорядок, подложив " + getFormatName(saboteur.brought) +
                         " на моем банкете, распугивает всех гостей!",
                 .size = 20,
                 .width = textWidth,
                 .x = left,
                 .y = -40,
                 .anchor = anchor::topLeft});
    // A kind of 0 or less means that there is no current banquet of the saboteur's to visit. The
    // row says so and ends without the button.
    if (saboteur.kind <= 0) {
        gUI::createValueLine({.parent = row,
                              .text = "Информация текущего банкета: ",
                              .value = "Нет",
                              .size = 20,
                              .width = textWidth,
                              .x = left,
                              .y = 62});
        return;
    }
    ui::newText({.parent = row,
                 .text = "Информация текущего банкета: ",
                 .size = 20,
                 .color = gColor::muted,
                 .x = left,
                 .y = 40,
                 .anchor = anchor::left});
    ui::newText({.parent = row,
                 .text = "В процессе организации" + model.getFeastTypeName(saboteur.kind),
                 .size = 20,
                 .color = gColor::green,
                 .x = left,
                 .y = 70,
                 .anchor = anchor::left});
    // The button keeps its own copy of the saboteur's row, because the reference passed to this
    // method need not last until the press.
    gUI::createCommonButton({.parent = row,
                             .name = "visit",
                             .text = "Посетить ",
                             .btnType = gUI::Btn::jade,
                             .width = 150,
                             .height = 54,
                             .x = width / 2 - 95,
                             .y = 55,
                             .onRelease = [this, saboteur] {
                                 // The banquet is named by its host and its opening time together,
                                 // so a later banquet of the same host is not taken for the one
                                 // listed.
                                 model.reqIntoFeast(saboteur.userID, saboteur.openTime, {},
                                                    whileShown([this](bool isFound) {
                                                        // The banquet may have ended since the list was
                                                        // loaded. The popup then stays open after the
                                                        // message, so that another row can be tried.
                                                        if (!isFound) {
                                                            gUI::toast("Данный банкет уже завершен!");
                                                            return;
                                                        }
                                                        // The hall is opened through this popup's `view`, so
                                                        // closing has to come second.
                                                        view.openHall();
                                                        closeAtOnce();
                                                    }));
                             }});
}

ShopPopup::ShopPopup(FeastViewModel& model)
    : WindowPopup({.name = "feastShop", .text = "Обмен очков", .width = window.width, .height = window.height}),
      model(model)
{
    points = gUI::createValueLine({.parent = content,
                                   .name = "points",
                                   .text = "Очки банкета: ",
                                   .size = 26,
                                   .color = gColor::yellow,
                                   .width = 400,
                                   .x = area().left + 10,
                                   .y = 34});
    // Only the offers inside this group are rebuilt by refresh(); the points and renewals lines
    // are kept and given new values.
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
                                                 .text = "Автоматическое обновление: ",
                                                 .size = 22,
                                                 .width = 440,
                                                 .x = area().left + 10,
                                                 .y = area().bottom - 40});
    // Tells a list that runs out while the shop is open from one whose time had passed before.
    // Only the first brings up the message, and its button closes the shop instead of renewing the
    // offers in place.
    const bool hasRunOut = model.shop().renewsAt <= timelib::getCurTime();
    gFunc::displayCountdown({.txtObj = countdown,
                             .endsAt = model.shop().renewsAt,
                             .prefix = "Автоматическое обновление: ",
                             .onComplete = [this, hasRunOut] {
                                 if (!hasRunOut)
                                     gUI::showTextOption({.text = "Список обмена обновляется",
                                                          .showType = gUI::ShowType::okAlone,
                                                          .okListener = [this] { close(); }});
                             }});
    // Comes last because it writes to points, renewals and grid, which have to exist by then.
    refresh();
}

void ShopPopup::refresh()
{
    const Shop& shop = model.shop();
    points->setValue(std::to_string(shop.surTotal));
    // Shows what is left, not what is used: with 5 allowed and 2 used the line reads 3/5 in green,
    // and with all 5 used 0/5 in red.
    const int left = shop.renewalsAllowed - shop.renewalsUsed;
    renewals->setRuns({{"Обновление золотых слитков: ", gColor::muted},
                       {fmt::format("{}/{}", left, shop.renewalsAllowed), left > 0 ? gColor::green : gColor::red}});
    grid->removeChildren();
    for (std::size_t i = 0; i < shop.offers.size(); ++i) {
        // Fills three columns from left to right. Offer index 0 lands at x -216 and y 80 + 150 =
        // 230; index 4 is row 1, column 1, at x 0 and y 230 + 316 = 546.
        const std::size_t row = i / 3, column = i % 3;
        // The column is converted to float before 1 is taken away. As an unsigned number, column 0
        // would wrap round to a huge value instead of giving -1.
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
    // The calls of front() below and in exchange() rely on this check. An offer without a goods
    // row, a product or a cost stays an empty card with no button, so it cannot be exchanged.
    if (!goods || goods->exchangeFormat.empty() || goods->costFormat.empty())
        return;
    const auto icon = gUI::createIconWithNum(
        {.parent = cell, .name = "goods", .award = goods->exchangeFormat.front(), .showsAmount = false, .y = -70});
    icon->setGray(offer.isTaken);
    // Only an offer below full price gets a badge. The discount is part of the picture's name, so
    // each discount in use needs its own picture.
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
    // The price is a double, since a discount can leave a fraction. It is shown unrounded by any
    // cast here, and exchange() works it out by the same function.
    const double price = getExchangePrice(goods->costFormat.front().amount, offer.discount);
    ui::newText({.parent = cell,
                 .name = "price",
                 .text = numberText(price) + " Очки",
                 .size = 22,
                 .color = gColor::yellow,
                 .y = 50});
    // A taken offer keeps its button, and a press on it is answered with a message in exchange().
    // The callback holds a copy of the offer as it was drawn.
    gUI::createCommonButton({.parent = cell,
                             .name = "exchange",
                             .text = "Обмен",
                             .width = 150,
                             .height = 54,
                             .y = 110,
                             .onRelease = [this, offer, cell] { exchange(offer, cell); }});
}

void ShopPopup::exchange(const ExchangeRow& shown, Handle<Group> cell)
{
    // `shown` is the offer as drawn and may be out of date, so the current one is looked up by its
    // number. What is checked and sent is the model's row, not the copy.
    const auto found = std::ranges::find(model.shop().offers, shown.offer, &ExchangeRow::offer);
    const FeastExchangeRow* goods = found == model.shop().offers.end() ? nullptr : model.goodsOf(*found);
    // The order of the tests matters. When the offer is gone, `found` is the end of the list and
    // goods is null, so the first test stops before `found` is read.
    if (!goods || found->isTaken) {
        gUI::toast("Недостаточно обменов");
        return;
    }
    // Compared as doubles to keep a fraction of the price: 10 points do not cover 10.5, while a
    // total equal to the price is enough.
    if (static_cast<double>(model.shop().surTotal) <
        getExchangePrice(goods->costFormat.front().amount, found->discount)) {
        gUI::toast("Не хватает очков");
        return;
    }
    // The callback takes only the offer's number, because `shown` is a reference that need not
    // outlive this call.
    model.reqExchange(*found, whileShown([this, cell, offer = shown.offer](const Awards& reward) {
        gMusic().playEffect("get1");
        // The reply may hold no award, and front() on an empty list would be undefined. The sound
        // plays either way, but the rising icon needs an entry to show.
        if (!reward.empty()) {
            const auto rising = gUI::createAwardEffect({.parent = cell, .award = reward.front(), .y = 40});
            animations::upToDisappera(rising, {.y = 60});
        }
        points->setValue(std::to_string(model.shop().surTotal));
        // Searched again instead of reusing `found`, since an iterator does not survive a change
        // of the list while the request was under way. The points are updated in either case, but
        // the cards are rebuilt only if the offer is now taken.
        const auto now = std::ranges::find(model.shop().offers, offer, &ExchangeRow::offer);
        if (now != model.shop().offers.end() && now->isTaken)
            refresh();
    }));
}

void ShopPopup::renew()
{
    const Shop& shop = model.shop();
    // Worked out from the renewals already used, before the question is asked. The callback keeps
    // this amount, so the gold is checked against the same price that the player saw.
    const Amount price = getRenewalPrice(shop.renewalsUsed, shop.renewalStep);
    // The limit comes before the price question, so a player with no renewals left is not asked to
    // pay, nor sent to buy gold.
    if (shop.renewalsUsed >= shop.renewalsAllowed) {
        gUI::toast("Число обновлений уже достигло предела!");
        return;
    }
    gUI::createItemFrame({.format = AwardEntry::resource(Resource::gold, userModel().gold),
                          .num = price,
                          .text1 = "Использовать ",
                          .text2 = " для обновления предметов?",
                          .okListener = whileShown([this, price] {
                              // Gold is checked on confirmation, not when the question opens, so
                              // it counts what the player holds at that moment. An amount equal to
                              // the price is enough.
                              if (price > userModel().gold) {
                                  gUI::gotoRecharge();
                                  return;
                              }
                              // The reply has a whileShown of its own, because the shop can be
                              // closed between the confirmation and the answer. refresh() then
                              // shows the new offers and the renewals left.
                              model.reqRefExchange(whileShown([this] {
                                  gUI::toast("Успешно обновлено!");
                                  refresh();
                              }));
                          })});
}

RankingPopup::RankingPopup(const FeastViewModel& model)
    : WindowPopup({.name = "feastRanking", .text = "Рейтинг банкета", .width = window.width, .height = window.height})
{
    gUI::RankListOptions list{
        .parent = content, .area = area(), .columns = {{"Никнейм игрока", 3}, {"Баллы банкета", 2}}, .rowHeight = 72};
    // Moves the top of the options' own area, which gives the table a margin of 10 without
    // affecting the window.
    list.area.top += 10;
    // Lines are taken in the order of the model's scores, with no sorting here. The cells must
    // follow the order of the columns: name first, then score.
    for (const ScoreLine& line : model.scores())
        list.lines.push_back({.cells = {line.nickName, std::to_string(line.score)}});
    const auto [place, score] = model.ownRank();
    // The player's own line is handed over apart from the others and with its place given, so it
    // does not depend on the player being among the listed scores.
    list.own = gUI::RankLine{.place = place, .cells = {userModel().nickName, std::to_string(score)}};
    gUI::createRankList(list);
}

} // namespace banquets
