/*
 * Lets the player choose how to take a seat at a banquet, and plays out what follows. The
 * constructor draws a panel for each way in the table, and its button leads to join(), which
 * checks the price and the day's visits before the model sends the request. The answer goes to
 * seated(), which has three outcomes: the seat was taken, the banquet was sabotaged, or the host
 * gives thanks in a ThanksPopup. Each of them refreshes the hall, and the window closes itself in
 * each.
 */
#include "scene/map/banquets/joinPopup.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "scene/map/banquets/backKey.hpp"
#include "scene/map/banquets/feastHall.hpp"
#include "scene/map/banquets/scoreText.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace banquets {
namespace {

// Panels are centred at 175, 381, 587 and 793, in steps of 190 + 16. The fourth ends at 888; a
// fifth would be centred at 999, past the window's height of 940.
constexpr float panelHeight = 190;
// The gifts are timed from the sum of chestOpens and firstGift, so a change to either moves all of
// them and the moment when the popup may be dismissed.
constexpr Millis fadeTime = 500, chestOpens = 500, firstGift = 600, giftStep = 400;
/// The thanks stand over a dark layer, through which the hall's own lines no longer read.
constexpr float thanksDim = 0.88f;

/// The host's thanks, and the gifts that rise from his chest.
class ThanksPopup : public Popup {
public:
    // Sets up the whole show at once: everything is created here, and the tweens and timers then
    // run on their own. `then` is kept for dismiss().
    ThanksPopup(const FeastHallInfo& host, const Awards& gifts, Callback<> then)
        : Popup({.level = backLevel::popup + 3, .dim = thanksDim, .closesOnTap = true}), then(std::move(then))
    {
        setName("thanks");
        leaveOnBack(this);
        const auto figure = newGroup(panel, 0, -80);
        figures::createBody(figure, {host.figureID, host.officeLV, host.honorID})->setScale(0.9f);
        gUI::createPlate({.parent = figure,
                          .text = host.nickName,
                          .kind = gUI::PlateKind::pill,
                          .width = 280,
                          .height = 50,
                          .y = 300});
        const auto speech =
            gUI::createPlate({.parent = panel, .kind = gUI::PlateKind::paper, .width = 560, .height = 110, .y = -500});
        ui::newText({.parent = speech,
                     .text = "Спасибо, что пришли! Примите от меня скромный подарок.",
                     .size = 22,
                     .color = gColor::ink,
                     .width = 520});
        const auto light = newImageRect(panel, "assets/image/celebration/rays.png", {360, 360}, 0, 420);
        animations::circle(light, 10000);
        chest = newImage(panel, "assets/image/scene/feast/chest.png", 0, 420);
        // Everything starts invisible, so that the tweens below have something to fade in from.
        // The casts give the three different handles one type, which the braced list needs.
        for (const auto& part :
             {Handle<DisplayObject>(figure), Handle<DisplayObject>(speech), Handle<DisplayObject>(chest)})
            part->setAlpha(0);
        figure->tween({.alpha = 1, .time = fadeTime});
        // The delay equals one fade, so the speech starts only when the figure is fully visible:
        // the figure takes 0 to 500 ms, the speech 500 to 1000.
        speech->tween({.alpha = 1, .time = fadeTime, .delay = fadeTime});
        chest->tween({.alpha = 1, .time = fadeTime, .delay = 2 * fadeTime});
        after(chestOpens, [this, light] {
            light.remove();
            chest.remove();
            // The open chest takes the closed one's place at the same point, and the member now
            // refers to the new picture.
            chest = newImage(panel, "assets/image/scene/feast/chestOpen.png", 0, 420);
        });
        // The first gift rises at 500 + 600 + 400 = 1500 ms, the second at 1900. Each timer keeps
        // its own copy of the gift, because `gifts` is a reference that need not last until then.
        for (std::size_t k = 0; k < gifts.size(); ++k)
            after(chestOpens + firstGift + giftStep * static_cast<Millis>(k + 1), [this, gift = gifts[k]] {
                gMusic().playEffect("get1");
                const auto rising = gUI::createGainLine({.parent = panel, .award = gift, .y = 380});
                animations::upToDisappera(rising, {.y = 150});
            });
        // The factor of size + 2 leaves two steps after the last gift: with two gifts, the last
        // rises at 1900 ms and this runs at 2700. Without gifts it runs at 1900, so the popup can
        // be dismissed in that case too.
        after(chestOpens + firstGift + giftStep * static_cast<Millis>(gifts.size() + 2), [this] { isDone = true; });
    }

    // Does nothing until the last gift has had its time, so an early tap cannot cut the show
    // short. After that, `then` is handed to close().
    void dismiss() override
    {
        if (isDone)
            close(then);
    }

private:
    Callback<> then;
    Handle<Image> chest;
    bool isDone = false;
};

} // namespace

// The hall is kept by reference and has to outlive the window, as the callbacks in seated() use it
// after the window has closed.
JoinPopup::JoinPopup(FeastViewModel& model, FeastHall& hall, int seat)
    : WindowPopup({.name = "join", .text = "Визит на банкет", .width = 690, .height = 940}),
      model(model),
      hall(hall),
      seat(seat)
{
    leaveOnBack(this);
    gUI::createAwardEffect(
        {.parent = content, .award = AwardEntry::resource(Resource::gold, userModel().gold), .size = 24, .y = 30});
    float y = 80 + panelHeight / 2;
    for (const FeastJoinRow& way : serverData().table<FeastJoinRow>()) {
        addPanel(way, y);
        y += panelHeight + 16;
    }
}

// Only the first entry of joinFormat is treated as the price, here and in join(). A way with an
// empty list gets a default entry, so front() is never called on an empty list.
void JoinPopup::addPanel(const FeastJoinRow& way, float y)
{
    const auto plate = gUI::createPlate({.parent = content,
                                         .name = fmt::format("way{}", way.joinType),
                                         .kind = gUI::PlateKind::card,
                                         .width = 640,
                                         .height = panelHeight,
                                         .y = y});
    const bool isSabotage = way.joinType == sabotageJoin;
    const AwardEntry price = way.joinFormat.empty() ? AwardEntry{} : way.joinFormat.front();
    // A price in a resource shows the picture of the way itself, found by joinType; a price in
    // items shows the item's icon.
    if (price.kind == AwardKind::resource)
        newImage(plate, fmt::format("assets/image/scene/feast/gift{}.png", way.joinType), -240, 0);
    else
        gUI::createIcon(plate, price, -240, 0);
    ui::newStrokeText({.parent = plate,
                       .text = way.name,
                       .size = 26,
                       .color = gColor::yellow,
                       .x = -160,
                       .y = -55,
                       .anchor = anchor::left});
    // The plus is written by hand for an ordinary visit. For sabotage nothing is added, so a minus
    // has to come from holdScore itself.
    ui::newText({.parent = plate,
                 .texts = {{"Эффект: ", gColor::muted},
                           {isSabotage ? fmt::format("Баллы рейтинга {}", numlib::grouped(way.holdScore))
                                       : fmt::format("Баллы рейтинга +{}", numlib::grouped(way.holdScore)),
                            isSabotage ? gColor::red : gColor::green}},
                 .x = -160,
                 .y = -5,
                 .anchor = anchor::left});
    // Any resource price is worded as gold ingots; an item is given by its name and amount.
    const std::string cost = price.kind == AwardKind::resource
                                 ? russian::counted(price.amount, russian::goldIngots)
                                 : fmt::format("{} ×{}", getFormatName(price), price.amount);
    ui::newText({.parent = plate,
                 .texts = {{"Стоимость: ", gColor::muted}, {cost}},
                 .fitWidth = 280,
                 .x = -160,
                 .y = 45,
                 .anchor = anchor::left});
    // The callback keeps its own copy of the row, so it does not depend on the loop's reference.
    gUI::createCommonButton({.parent = plate,
                             .name = "take",
                             .text = isSabotage ? "Использовать" : "Посетить",
                             .btnType = isSabotage ? gUI::Btn::lacquer : gUI::Btn::vermilion,
                             .width = 170,
                             .height = 58,
                             .x = 220,
                             .y = 40,
                             .onRelease = [this, way] { join(way); }});
}

void JoinPopup::join(const FeastJoinRow& way)
{
    const AwardEntry price = way.joinFormat.empty() ? AwardEntry{} : way.joinFormat.front();
    // Ways 1 and 2 are paid in gold and checked against the balance; the others are checked as
    // items. This goes by joinType, while the panel goes by the kind of the price, so the table
    // has to keep the two in step.
    const bool isGold = way.joinType == 1 || way.joinType == 2;
    if (isGold && userModel().gold < price.amount) {
        gUI::gotoRecharge();
        return;
    }
    if (!isGold && userModel().getCurNumber(price) <= 0) {
        gUI::toast("Не хватает предметов");
        return;
    }
    // Sabotage does not need a visit left. The limit is checked after the price, so a player short
    // of both gold and visits sees the recharge prompt first.
    if (way.joinType != sabotageJoin && model.visitsLeft() <= 0) {
        gUI::toast("Визитов на сегодня не осталось");
        return;
    }
    // joinType is copied by value, as the answer arrives after this method has returned.
    model.reqJoinFeast(seat, way.joinType,
                       whileShown([this, joinType = way.joinType](const Seated& result) { seated(joinType, result); }));
}

void JoinPopup::seated(int joinType, const Seated& result)
{
    // The callbacks below capture the hall and not the member, since some of them run after
    // closeAtOnce() has ended this popup.
    FeastHall& shown = hall;
    // Even seats count as the right side: seat 4 gives true, seat 5 false. The hall gets this only
    // after an ordinary visit.
    const bool isRight = seat % 2 == 0;
    // The window stays open under the message. It goes when the player confirms, after the hall
    // has been read afresh to show who sits there.
    if (!result.isSeated) {
        gUI::showTextOption({.text = "Это место уже занято",
                             .showType = gUI::ShowType::okAlone,
                             .okListener = whileShown([this, &shown] {
                                 shown.refresh();
                                 closeAtOnce();
                             })});
        return;
    }
    if (joinType == sabotageJoin) {
        // The toast and the refresh wait for the shake to end, while the window closes right away,
        // so this callback must not use the popup.
        shown.shake(seat, [&shown] {
            gUI::toast("Банкет сорван!");
            shown.refresh();
        });
    } else {
        // The thanks are added to the hall and not to this window, so they outlast it. The hall is
        // refreshed only when they are dismissed.
        shown.add<ThanksPopup>(model.hall(), result.gifts, [&shown, isRight] { shown.refresh(isRight); });
    }
    closeAtOnce();
}

} // namespace banquets
