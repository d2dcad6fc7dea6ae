// The pages on which the player signs in, takes the first-recharge and VIP gifts, and buys the cards.
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/signIn.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/tables/rows/welfareRows.hpp"
#include "rules/vipGifts.hpp"
#include "scene/active/welfare/pages.hpp"
#include "sdks/payment.hpp"
#include "ui/animations.hpp"
#include "ui/layers.hpp"

#include <fmt/format.h>

namespace welfare {
namespace {

// The time between a granted gift and its celebration, during which celebrateLater holds the
// player's taps.
constexpr Millis celebrationDelay = 2000;
// A full row of six icons and five gaps is 725 wide, which fits the 750 of the strip area's width.
constexpr float giftIconSize = 100, giftGap = 25;
constexpr float giftRowY = 860;
constexpr Point actionAt{375, 1020};

// The office level needed to claim a gift that includes a wife. VIPWelfare checks it at the tap,
// so the page and its button show below that level too.
constexpr int wifeGiftOffice = 2;

// Finds the gift by its vipLV column; level 0 is the first-recharge gift. A level without a row
// gives an empty list, which is static because a reference to it is returned.
const Awards& giftOf(int vipLV)
{
    for (const RechargeRewardRow& row : serverData().table<RechargeRewardRow>())
        if (row.vipLV == vipLV)
            return row.rewardFormat;
    static const Awards none;
    return none;
}

// The glow marks a gift still to be taken. The grid is returned so that the claim can put the glow
// out without building the page anew.
Handle<gUI::AwardGrid> addGiftRow(Handle<Group> area, const Awards& gift, bool isClaimed, float y = giftRowY)
{
    const auto grid = gUI::createAwardGrid({.parent = area,
                                            .name = "gift",
                                            .awards = gift,
                                            .columns = 6,
                                            .hasGlow = !isClaimed,
                                            .size = giftIconSize,
                                            .gap = giftGap,
                                            .x = stageCenter.x,
                                            .y = y});
    return grid;
}

// Stands exactly where the claim button would, so a page must add one or the other, as both
// builders do by returning after this one.
Handle<ui::Button> addRechargeButton(Handle<Group> area)
{
    return gUI::createCommonButton({.parent = area,
                                    .name = "recharge",
                                    .text = "Пополнить",
                                    .width = 260,
                                    .x = actionAt.x,
                                    .y = actionAt.y,
                                    .onRelease = gUI::gotoRechargeScene});
}

// Shares its place with the buttons. It is therefore visible from the start only on a page whose
// gift is already taken, which ends before any button is added.
Handle<Image> addStamp(Handle<Group> area, bool isShown)
{
    const auto stamp = newImage(area, gUI::mark::claimed, actionAt.x, actionAt.y);
    stamp->setName("claimed");
    stamp->setVisible(isShown);
    return stamp;
}

/// The player is held from the claim until the celebration begins.
void celebrateLater(Handle<Group> area, Callback<> celebrate)
{
    // The shield is made with the callback, so it holds from this moment and not from the end of
    // the delay. It is released before the celebration starts, so the celebration is not blocked
    // by it.
    area->after(celebrationDelay, [celebrate = std::move(celebrate), shield = ui::touchShield("welfare")] {
        shield.release();
        celebrate();
    });
}

// The sign-in page.

constexpr float cardSpacing = 130;
// The visible window of the strip; the row of day cards scrolls inside it.
constexpr Rect stripArea{0, 330, 750, 950};
// With cards 120 wide set 130 apart, a gap of 10 stays between neighbours.
constexpr Size dayCardSize{120, 560};

// How far the strip is scrolled to the left when the page opens. Card centres lie at 70 + 130 *
// (slot - 1), so slots 4, 5 and 6, at 460, 590 and 720, all come to 380 with the offsets 80, 210
// and 340, near the middle of the strip. The first three days need no scrolling, and later days
// keep the offset of 340.
float stripStart(int curDay)
{
    switch (curDay) {
    case 1:
    case 2:
    case 3: return 0;
    case 4: return 80;
    case 5: return 210;
    default: return 340;
    }
}

// One day of the strip, in one of three states: signed, with a seal in place of the rewards;
// today's and open, glowing and with a live button; or still to come, under a dim cover. The state
// is settled in the constructor, and the only later change is from open to signed, in playSigned.
class DayCard : public Group {
public:
    DayCard(ActiveViewModel& model, int slot, const PageContext& page) : day(model.getItemDay(slot))
    {
        setName(fmt::format("day{}", day));
        const bool isToday = day == model.curDay, isPast = day < model.curDay;
        // The rope hangs halfway to the card on the left, so the first card has none.
        if (slot > 1)
            newImage(this, art("rope.png"), -cardSpacing / 2, -dayCardSize.height / 2 + 40);
        // The button is also the card's background, so each card has one, but it starts disabled
        // and without text. Only the open day turns it on below.
        button = ui::newButton({.parent = this,
                                .name = "sign",
                                .path = art("dayCard.png"),
                                .size = 20,
                                .textY = dayCardSize.height / 2 - 70,
                                .isEnabled = false});
        glow = newImage(this, art("dayGlow.png"));
        glow->setVisible(isToday);
        gUI::createPlate({.parent = this,
                          .text = fmt::format("День {}", day),
                          .kind = gUI::PlateKind::pill,
                          .size = 19,
                          .width = 104,
                          .height = 34,
                          .y = -dayCardSize.height / 2 + 70});
        // The rewards sit in a group of their own, so that signing can hide them all with one
        // call.
        rewards = newGroup(this);
        std::vector<Handle<DisplayObject>> cells;
        // The cells glow only while they can be taken: on today's card, before the sign-in.
        for (const AwardEntry& award : model.getSignAwards(day))
            cells.push_back(gUI::createIconWithNum(
                {.parent = rewards, .award = award, .hasGlow = isToday && !model.isSign, .size = 92}));
        layout::column(cells, {.gap = 14, .y = -40});
        stamp = newImage(this, art("seal.png"), 0, dayCardSize.height / 2 - 70);
        stamp->setName("stamp");
        const auto cover = newImage(this, art("dayCover.png"));
        // Only the days ahead are dimmed; on the others the cover is there but fully transparent.
        cover->setAlpha(day > model.curDay ? 0.6f : 0);

        // Every day before the current one counts as signed, with no record looked up for each.
        if (isPast || (isToday && model.isSign)) {
            rewards->setVisible(false);
            stamp->setVisible(true);
            return;
        }
        stamp->setVisible(false);
        // A day to come keeps its rewards in view but gets neither the breathing glow nor a live
        // button.
        if (!isToday)
            return;
        animations::breathingAlpha(glow, {.showAlpha = 1, .hideAlpha = 0.4f});
        button->setEnabled(true);
        button->setText("Отметиться");
        button->onRelease = [this, &model, page] {
            // Disabled before the request goes out, so a second tap cannot send a second sign-in
            // while the answer is awaited.
            button->setEnabled(false);
            // The page context is captured by copy, since the constructor's parameter is only a
            // reference and the tap comes long after the page was built.
            model.reqSignInfo(whileShown([this, &model, page] { playSigned(model, page); }));
        };
    }

private:
    // Turns the open card into a signed one in place. It runs from the model's callback, when the
    // model already counts the day as signed, so the listener called first redraws the tabs
    // without the red dot.
    void playSigned(ActiveViewModel& model, const PageContext& page)
    {
        page.listener();
        button->setText("");
        rewards->setVisible(false);
        // The breathing may have stopped at any alpha from 0.4 to 1, so the glow is set to full
        // after it is cancelled.
        animations::cancel(glow);
        glow->setAlpha(1);
        stamp->setVisible(true);
        // Taps are held while the seal comes down, and the awards fly only after it has landed.
        animations::seal(stamp, {.onComplete = [this, &model, shield = ui::touchShield("signIn")] {
                             shield.release();
                             gUI::createAwardFullEffectFast(
                                 {.awards = model.getSignAwards(day), .x = x() - stageCenter.x, .y = 0});
                         }});
    }

    // Fixed when the card is made. The flying awards are looked up by it and not by the model's
    // day, which the sign-in answer has just written.
    int day;
    Handle<ui::Button> button;
    Handle<Image> glow;
    Handle<Group> rewards;
    Handle<Image> stamp;
};

// The card page.

struct Card {
    // The tab that opens the card; createMonthCard picks the row by it.
    int tabID;
    int product;
    Amount gold;
    std::string_view title;
    std::string_view note;
    // A pointer to the field that holds this card's end, so that one expression serves both cards.
    Seconds EntryInfo::* end;
};

// Both tabs that open Page::card, 3 and 13, have a row here, and a further one would need its own:
// the builder relies on finding it.
constexpr Card cards[] = {
    {3, 7, 280, "Карта месяца", "*Золотые слитки месячного абонемента можно получить в меню списка заданий",
     &EntryInfo::monthCardEnd},
    {13, 8, 2880, "Карта года", "*Золотые слитки годового абонемента можно получить в меню списка заданий",
     &EntryInfo::yearCardEnd},
};

// Looks through the store's products for the caption of the buy button; the result is empty when
// the product is not listed.
std::string priceOf(int product)
{
    for (const ProductEntry& entry : runtimeData().productList)
        if (entry.id == product)
            return payment::priceText(entry);
    return "";
}

} // namespace

void createSign(const PageContext& page)
{
    page.setTitle("Ежедневный вход");
    newImage(page.area, art("bg/sign.jpg"), stageCenter.x, pageArea.center().y);
    ui::newStrokeText({.parent = page.area,
                       .text = "Заходите каждый день и отмечайтесь: награды растут с каждым днём подряд",
                       .size = 22,
                       .color = gColor::golden,
                       .width = 600,
                       .x = stageCenter.x,
                       .y = 220});
    const auto strip = newScrollView(page.area, {.area = stripArea, .axes = ScrollAxes::horizontal});
    strip->setName("days");
    // Slots count from 1, and the model tells which day stands on each, so the strip need not
    // begin with day 1.
    for (int slot = 1; slot <= signIn::cardCount; ++slot)
        strip->content()
            ->add<DayCard>(page.model, slot, page)
            ->setPosition(70 + cardSpacing * static_cast<float>(slot - 1), stripArea.height() / 2);
    // Negative, because the content moves left to bring later cards into view.
    strip->setContentPosition({-stripStart(page.model.curDay), 0});
}

// Shows the servant and the gift, then one of three endings: a stamp when the gift is taken, a
// recharge button when nothing has been paid yet, or the claim button.
void createFirstCharge(const PageContext& page)
{
    page.setTitle("Первое пополнение");
    ActiveViewModel& model = page.model;
    newImage(page.area, art("bg/firstRecharge.jpg"), stageCenter.x, pageArea.center().y);
    const auto figure = figures::servant::createFullBody(page.area, vipGifts::firstRechargeServant);
    // The figure is held to 460 by 560, so that art of any size leaves room for the text at 760.
    figure->shrinkToFit({460, 560});
    figure->setPosition(stageCenter.x, 500);
    ui::newStrokeText({.parent = page.area,
                       .text = "Пополните счёт на любую сумму, и " + getServantName(vipGifts::firstRechargeServant) +
                               " поступит к вам на службу",
                       .size = 24,
                       .color = gColor::golden,
                       .width = 620,
                       .x = stageCenter.x,
                       .y = 760});
    const auto gift = addGiftRow(page.area, giftOf(0), model.info.isFirstGiftTaken);
    const auto stamp = addStamp(page.area, model.info.isFirstGiftTaken);
    if (model.info.isFirstGiftTaken)
        return;
    // The marker comes with the entry answer and is also set by a card purchase, so buying a card
    // opens this gift as soon as the page is built again.
    if (model.info.rechargeMarker <= 0) {
        addRechargeButton(page.area);
        return;
    }
    const auto button = gUI::createCommonButton({.parent = page.area,
                                                 .name = "claim",
                                                 .text = "Получить награду",
                                                 .btnType = gUI::Btn::gold,
                                                 .width = 260,
                                                 .x = actionAt.x,
                                                 .y = actionAt.y});
    button->onRelease = [=, &model] {
        gUI::claim({.button = button,
                    .request =
                        [&model, area = page.area, listener = page.listener](const gUI::Granted& granted) {
                            // By the time this callback runs the model has marked the gift as
                            // taken, so the listener clears the tab's red dot. Only then is the
                            // gift handed to granted, for gUI::claim to go on with.
                            model.reqFirstChargeInfo(area->whileShown([=] {
                                listener();
                                granted(giftOf(0));
                            }));
                        },
                    .onDone =
                        [=](const Awards&) {
                            // The row was built glowing, as the gift was still open then.
                            gift->closeLight();
                            stamp->setVisible(false);
                            celebrateLater(page.area, [] { gUI::showUnLockServant(); });
                        }});
    };
}

void createMonthCard(const PageContext& page)
{
    // The search must succeed, so this builder is only for tabs that have a row in cards.
    const Card& card = *std::ranges::find(cards, page.tab.id, &Card::tabID);
    page.setTitle(std::string(card.title));
    ActiveViewModel& model = page.model;
    newImage(page.area, art(fmt::format("bg/card{}.jpg", card.tabID)), stageCenter.x, pageArea.center().y);
    newImage(page.area, art(fmt::format("card{}.png", card.tabID)), stageCenter.x, 340);
    gUI::createNumImg({.parent = page.area, .text = std::to_string(card.gold), .x = stageCenter.x, .y = 530})
        ->setScale(1.4f);
    ui::newStrokeText({.parent = page.area,
                       .texts = {{"Карта приносит "},
                                 {std::to_string(card.gold), gColor::deepYellow},
                                 {" золотых слитков сразу после покупки"}},
                       .size = 24,
                       .width = 620,
                       .x = stageCenter.x,
                       .y = 610});
    // Anchored at the bottom, so the two notes grow upwards from 1110 however many lines they
    // take.
    layout::column(
        {ui::newText(
             {.parent = page.area, .text = std::string(card.note), .size = 20, .color = gColor::muted, .width = 640}),
         ui::newText({.parent = page.area,
                      .text = "*При возникновении проблем пройдите повторную аутентификация и обновите "
                              "страницу пополнения либо свяжитесь со службой поддержки",
                      .size = 20,
                      .color = gColor::muted,
                      .width = 640})},
        {.gap = 12, .x = stageCenter.x, .y = 1110, .anchor = anchor::bottom});

    const auto endLine = ui::newText({.parent = page.area, .name = "end", .size = 24, .x = stageCenter.x, .y = 900});
    // Takes the date from the model when called, so the same function serves a card already
    // running and one just bought.
    const auto showEnd = [=, &model] {
        endLine->setRuns({{"Действует до: "}, {timelib::formatDate(model.info.*card.end), gColor::warning}});
    };
    const auto stamp = newImage(page.area, art("bought.png"), actionAt.x, 820);
    stamp->setName("bought");
    // An end equal to the current time still counts as running; an end of 0, the value without a
    // card, does not.
    if (timelib::getCurTime() <= model.info.*card.end) {
        showEnd();
        return;
    }
    stamp->setVisible(false);
    const auto buy = gUI::createCommonButton({.parent = page.area,
                                              .name = "buy",
                                              .text = priceOf(card.product),
                                              .btnType = gUI::Btn::gold,
                                              .width = 260,
                                              .x = actionAt.x,
                                              .y = actionAt.y});
    buy->onRelease = [=, &model, area = page.area] {
        // The trial edition stops here with a toast, and no request is made.
        if (runtimeData().other().isCloseRecharge)
            return void(gUI::toast("Пробная версия не поддерживает оплату"));
        // The level from before the payment, kept for the celebration, which shows the step from
        // the old level to the new one.
        const int vipBefore = userModel().vipLV;
        // Tied to the page's area, so the callback does not touch the button and stamp of a page
        // that has been left.
        model.reqMonthCardInfo(card.product, area->whileShown([=](bool isVipChanged) {
            buy->setVisible(false);
            stamp->setVisible(true);
            // The end date, the flying gold and a possible VIP celebration all wait for the seal,
            // and taps are held until then.
            animations::seal(stamp, {.onComplete = [=, shield = ui::touchShield("card")] {
                                 shield.release();
                                 showEnd();
                                 endLine->setAlpha(0);
                                 endLine->tween({.alpha = 1, .time = 300});
                                 gUI::createAwardFullEffect(
                                     {.awards = {AwardEntry::resource(Resource::gold, card.gold)}, .y = 200});
                                 if (isVipChanged)
                                     gUI::VIPUp(vipBefore, userModel().vipLV);
                             }});
        }));
    };
}

// Shows who joins with this VIP level and the gift beside them. A claimed gift ends with the
// stamp, a level not reached with the recharge button, and a level reached with the claim button.
void VIPWelfare(const PageContext& page)
{
    const int level = page.tab.key;
    // Each tab of Page::vipGift must have a key for which unlockOf finds an entry, as the result
    // is used without a check.
    const vipGifts::Unlock& unlock = *vipGifts::unlockOf(level);
    page.setTitle(fmt::format("Дар VIP {}", level));
    newImage(page.area, art(fmt::format("bg/vip{}.jpg", level)), stageCenter.x, pageArea.center().y);

    // Draws one figure with the name under it. The room limits the width, so that two figures can
    // share the stage.
    const auto figure = [&](bool isServant, int id, float x, float room) {
        const auto body =
            isServant ? figures::servant::createFullBody(page.area, id) : figures::wife::createFullBody(page.area, id);
        body->shrinkToFit({room, 560});
        body->setPosition(x, 500);
        return ui::newStrokeText({.parent = page.area,
                                  .text = isServant ? getServantName(id) : getWifeName(id),
                                  .size = 26,
                                  .color = gColor::golden,
                                  .isBold = true,
                                  .x = x,
                                  .y = 800});
    };
    switch (unlock.kind) {
    case vipGifts::Kind::servant: figure(true, unlock.id, stageCenter.x, 460); break;
    case vipGifts::Kind::wife: figure(false, unlock.id, stageCenter.x, 460); break;
    // The wife stands on the left and the servant on the right. Their positions are 330 apart and
    // each is at most 330 wide, so they do not overlap.
    case vipGifts::Kind::pair:
    case vipGifts::Kind::poster:
        figure(false, unlock.otherID, 210, 330);
        figure(true, unlock.id, 540, 330);
        break;
    }
    const Awards& gift = giftOf(level);
    const bool isClaimed = !getVipAward(level);
    // Placed 40 lower than on the first-recharge page, to clear the names at 800.
    const auto grid = addGiftRow(page.area, gift, isClaimed, 900);
    const auto stamp = addStamp(page.area, isClaimed);
    if (isClaimed)
        return;

    const PlayerRecord& record = userModel();
    // The missing sum is shown for the next level and those below it, and always for levels up to
    // 2. A player at VIP 3 sees it on the page of level 4 but not on that of level 5.
    if (level <= 2 || record.vipLV >= level - 1) {
        const auto* row = serverData().table<VipRow>().find(level);
        // Never below 0: with 1000 required, 300 paid leaves 700, and 1200 paid leaves 0. A level
        // without a row counts as requiring nothing.
        const Amount left = std::max<Amount>((row ? row->minRMB : 0) - record.RMB, 0);
        ui::newStrokeText({.parent = page.area,
                           .name = "left",
                           .texts = {{fmt::format("До VIP{} осталось пополнить: ", level)},
                                     {fmt::format("{}{} слитков", payment::isChineseEdition() ? "CNY" : "", left),
                                      gColor::deepYellow}},
                           .size = 24,
                           .x = stageCenter.x,
                           .y = 1090});
    }
    if (record.vipLV < level) {
        addRechargeButton(page.area);
        return;
    }
    const auto button = gUI::createCommonButton({.parent = page.area,
                                                 .name = "claim",
                                                 .text = "Получить награду",
                                                 .btnType = gUI::Btn::gold,
                                                 .width = 260,
                                                 .x = actionAt.x,
                                                 .y = actionAt.y});
    // unlock and gift are references in the builder, but the capture copies them, so the handler
    // does not depend on the tables they came from.
    button->onRelease = [=, &model = page.model, area = page.area, listener = page.listener] {
        // The office level is read at the tap, so a promotion won while the page is open counts.
        // Gifts with a servant alone skip this check.
        if (unlock.hasWife() && userModel().officeLV < wifeGiftOffice)
            return void(gUI::toast("Дается после получения Ст. чиновника IX ранга"));
        gUI::claim({.button = button,
                    .request =
                        [=, &model](const gUI::Granted& granted) {
                            // reqVIP3 has awarded the gift and noted the level as claimed before
                            // this runs, so the tabs that the listener redraws no longer show a
                            // dot for it.
                            model.reqVIP3(level, gift, area->whileShown([=] {
                                listener();
                                granted(gift);
                            }));
                        },
                    .onDone =
                        [=](const Awards&) {
                            grid->closeLight();
                            stamp->setVisible(false);
                            // A servant alone is shown at once. With a wife the wedding comes
                            // first, and the servant follows when it ends, unless the unlock is of
                            // the wife kind and so has no servant to show.
                            celebrateLater(area, [unlock] {
                                if (!unlock.hasWife())
                                    return void(gUI::showUnLockServant());
                                gUI::marryAnimations(unlock.wifeID(), [unlock] {
                                    if (unlock.kind != vipGifts::Kind::wife)
                                        gUI::showUnLockServant();
                                });
                            });
                        }});
    };
}

} // namespace welfare
