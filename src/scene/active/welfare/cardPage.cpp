// The month and year cards, bought from the store.
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/missionRows.hpp"
#include "scene/active/welfare/pageParts.hpp"
#include "sdks/payment.hpp"
#include "ui/animations.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace welfare {
namespace {

// The digit style shared by the sum of the purchase and the daily sum, so that both look alike.
constexpr int goldDigits = 11;
/// The bought card's end, and before that the offer's button in its place, above the notes at the foot of the page.
constexpr float endY = 900;

// What sets one card apart from the other, so that a single builder serves both tabs.
struct Card {
    int tabID;
    int product;
    /// Paid at the purchase; the card's daily task of the missions screen pays its own gold each day it runs.
    Amount gold;
    // The id of the card's task in the mission table, where dailyGoldOf looks up the daily sum.
    int missionID;
    std::string_view title;
    std::string_view note;
    // Points at the field of EntryInfo with this card's end, so the page reads the month or the
    // year date through the same expression.
    Seconds EntryInfo::* end;
};

// The tab ids must cover each tab that opens Page::card, now 3 and 13, because createMonthCard
// uses the row it finds without a check.
constexpr Card cards[] = {
    {3, 7, 280, 10, "Карта месяца", "*Золотые слитки карты месяца выдаются в списке заданий", &EntryInfo::monthCardEnd},
    {13, 8, 2880, 20, "Годовая карта", "*Золотые слитки годовой карты выдаются в списке заданий",
     &EntryInfo::yearCardEnd},
};

/// The gold of the card's daily task; none while the missions have no such task.
Amount dailyGoldOf(const Card& card)
{
    const Table<MissionRow> tasks = serverData().table<MissionRow>();
    const MissionRow* task = tasks.find(card.missionID);
    if (!task)
        return 0;
    // A task may pay several awards; the first one in gold counts. With no gold among them the sum
    // is 0, as when the task is missing.
    const auto gold = std::ranges::find_if(task->rewardFormat, [](const AwardEntry& award) {
        return award.kind == AwardKind::resource && award.id == static_cast<int>(Resource::gold);
    });
    return gold == task->rewardFormat.end() ? 0 : gold->amount;
}

// A product that the list does not hold gives an empty string, so the button stands without a
// caption.
std::string priceOf(int product)
{
    for (const ProductEntry& entry : runtimeData().productList)
        if (entry.id == product)
            return payment::priceText(entry);
    return "";
}

} // namespace

// Draws the offer for either card, then splits: a running card shows its stamp and end date, any
// other gets the buy button. After a purchase the page goes from the second state to the first by
// itself, without being built anew.
void createMonthCard(const PageContext& page)
{
    const Card& card = *std::ranges::find(cards, page.tab.id, &Card::tabID);
    page.setTitle(std::string(card.title));
    ActiveViewModel& model = page.model;
    newImage(page.area, art(fmt::format("bg/card{}.jpg", card.tabID)), stageCenter.x, pageArea.center().y);
    newImage(page.area, art(fmt::format("card{}.png", card.tabID)), stageCenter.x, 340);
    gUI::createNumImg(
        {.parent = page.area, .text = numlib::grouped(card.gold), .imgType = goldDigits, .x = stageCenter.x, .y = 530})
        ->setScale(1.4f);
    // The shelves behind are busy: each block of text stands on a shade of its own.
    const auto shades = newGroup(page.area);
    // A shade needs the bounds of its text, so it is made after it, yet it must lie beneath. The
    // shades group was added to the page before the texts, which keeps the drawing order. The
    // plate reaches 20 past the text at each side and 12 above and below: a block of 600 by 60
    // gets a plate of 640 by 84.
    const auto shadeBehind = [&](std::string name, Rect area) {
        gUI::createPlate({.parent = shades,
                          .name = std::move(name),
                          .kind = gUI::PlateKind::shade,
                          .width = area.width() + 40,
                          .height = area.height() + 24,
                          .x = area.center().x,
                          .y = area.center().y});
    };
    // One sentence over the two lines: what the purchase brings, and what the card's task brings each day.
    const Amount daily = dailyGoldOf(card);
    // The comma is there only when the second line follows. With a daily sum of 0 the sentence
    // ends here and no second line is drawn.
    const auto offer = ui::newStrokeText(
        {.parent = page.area,
         .texts = {{"Сразу после покупки карта приносит "},
                   {numlib::grouped(card.gold), gColor::deepYellow},
                   {" " + russian::agreeingAfterCount(card.gold, russian::goldIngots) + (daily > 0 ? "," : "")}},
         .size = 24,
         .width = 620,
         .x = stageCenter.x,
         .y = 610});
    // Grows to take in the second line when there is one, so a single shade covers both.
    Rect offerArea = offer->boundsInParent();
    if (daily > 0)
        offerArea = offerArea.united(layout::row(
            {ui::newStrokeText({.parent = page.area, .text = "и каждый день в заданиях", .size = 24}),
             gUI::createNumImg(
                 {.parent = page.area, .name = "daily", .text = numlib::grouped(daily), .imgType = goldDigits}),
             ui::newStrokeText(
                 {.parent = page.area, .text = std::string(russian::agreeing(daily, russian::ingots)), .size = 24})},
            {.gap = 10, .x = stageCenter.x, .y = 690}));
    shadeBehind("offerShade", offerArea);
    // The notes are anchored by their bottom at 1110, so longer notes grow upwards.
    shadeBehind(
        "notesShade",
        layout::column(
            {ui::newText({.parent = page.area,
                          .text = std::string(card.note),
                          .size = 20,
                          .color = gColor::muted,
                          .width = 640}),
             ui::newText({.parent = page.area,
                          .text = "*Если оплата не прошла, войдите в игру заново и обновите страницу пополнения или "
                                  "напишите в службу поддержки",
                          .size = 20,
                          .color = gColor::muted,
                          .width = 640})},
            {.gap = 12, .x = stageCenter.x, .y = 1110, .anchor = anchor::bottom}));

    // Empty until showEnd fills it, which is why it can share its place with the buy button.
    const auto endLine = ui::newText({.parent = page.area, .name = "end", .size = 24, .x = stageCenter.x, .y = endY});
    // Reads the end from the model at each call, not when the page is built, so after a purchase
    // it prints the new date.
    const auto showEnd = [=, &model] {
        endLine->setRuns({{"Действует до: "}, {timelib::formatDate(model.info.*card.end), gColor::warning}});
    };
    const auto stamp = newImage(page.area, art("bought.png"), actionAt.x, 820);
    stamp->setName("bought");
    // The card still counts as running in the very second of its end. The stamp, made visible,
    // stays so here, and there is no button to buy again.
    if (timelib::getCurTime() <= model.info.*card.end) {
        showEnd();
        return;
    }
    // Made before the button and only hidden, so that the purchase can reveal and animate it.
    stamp->setVisible(false);
    const auto buy = gUI::createCommonButton({.parent = page.area,
                                              .name = "buy",
                                              .text = priceOf(card.product),
                                              .btnType = gUI::Btn::gold,
                                              .width = 260,
                                              .x = actionAt.x,
                                              .y = endY});
    buy->onRelease = [=, &model, page = page] {
        // Checked at the tap, before anything is sent to the store.
        if (runtimeData().other().isCloseRecharge)
            return void(gUI::toast("Пробная версия не поддерживает оплату"));
        // Taken before the request, because the record may hold the new level by the time the
        // answer comes, and the celebration needs both.
        const int vipBefore = userModel().vipLV;
        model.reqMonthCardInfo(card.product, onPage<bool>(page, [=](bool isVipChanged) {
                                   // The button goes first, as the end date will appear in its
                                   // place.
                                   buy->setVisible(false);
                                   stamp->setVisible(true);
                                   // The shield is created together with the callback, so taps are
                                   // held from the start of the animation until its end.
                                   animations::seal(
                                       stamp, {.onComplete = [=, shield = ui::touchShield("card")] {
                                           shield.release();
                                           showEnd();
                                           // The text is set at once and then faded in from
                                           // nothing over 300 ms.
                                           endLine->setAlpha(0);
                                           endLine->tween({.alpha = 1, .time = 300});
                                           // This only shows the gold flying; the page itself adds
                                           // nothing to the player's record.
                                           gUI::createAwardFullEffect(
                                               {.awards = {AwardEntry::resource(Resource::gold, card.gold)}, .y = 200});
                                           // Started after the award effect, and only when the
                                           // purchase changed the VIP level.
                                           if (isVipChanged)
                                               gUI::VIPUp(vipBefore, userModel().vipLV);
                                       }});
                               }));
    };
}

} // namespace welfare
