/*
 * Shows the holders of one title one at a time, with a panel for the daily bow and, if the feature
 * is open, flying comments. show() is the centre: it copies the chosen row into `holder` and
 * `popularity`, rebuilds the figure and the name line, and asks for that holder's comments. turn()
 * wraps it in a slide, while a bow or a sent comment changes only the popularity and redraws the
 * name line. Whatever is asked of the model concerns the `holder` of that moment, so those fields
 * have to be set before anything is drawn or requested.
 */
#include "scene/map/palace/hallScreen.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "gamelib/battle/welfare.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/requests/playerRequests.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/honors.hpp"
#include "scene/map/palace/halls.hpp"
#include "scene/map/palace/holderCard.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace palace {
namespace {

constexpr int level = 5;
/// Of the holders: a figure from 18th-office robes, its name line and its speech.
constexpr int holderOffice = 18;
constexpr Point figureAt{0, -40};
constexpr Size figureTapArea{480, 722};
constexpr float nameY = 300, arrowX = 320, bowY = 500;
constexpr Millis turnTime = 100, turnShield = 400, declarationTime = 5000, fadeTime = 1000;
constexpr float slideDistance = 750;

std::string titlePath(int honorID)
{
    return fmt::format("assets/image/user/title/{}.png", honorID);
}

// Titles 633, 634 and 635 are drawn at 0.9, the others at full size.
float titleScale(int honorID)
{
    return std::ranges::find(wideTitles, honorID) != wideTitles.end() ? 0.9f : 1.f;
}

} // namespace

// Expects at least one row for the title, since a random one is shown at once; a vacant title is a
// row with userID 0. The order of creation is also the order of layers: the figures' stand comes
// before the arrows, the name line, the bow panel and the comments, so a sliding figure passes
// beneath them.
HallScreen::HallScreen(PalaceViewModel& model, int honorID)
    : Popup({.level = level, .dim = 1, .popsIn = false, .popsOut = false}),
      model(model),
      honorID(honorID),
      holders(model.getDetailInfo(honorID))
{
    setName("hall");
    newImageRect(panel, "assets/image/scene/palace/hall.jpg", stageSize);
    newImage(panel, fmt::format("assets/image/scene/palace/nameTop/{}.png", honorID), 0, -stageSize.height / 2 + 80);
    gUI::createRoundButton(
        {.parent = panel, .x = arrowX, .y = -stageSize.height / 2 + 80, .onRelease = [this] { dismiss(); }});
    stand = newGroup(panel);
    for (const int step : {-1, 1}) {
        const auto arrow = gUI::createRoundButton({.parent = panel,
                                                   .name = step < 0 ? "previous" : "next",
                                                   .glyph = step < 0 ? gUI::Glyph::left : gUI::Glyph::right,
                                                   .x = arrowX * static_cast<float>(step),
                                                   .y = figureAt.y,
                                                   .onRelease = [this, step] { turn(step); }});
        animations::breathingScale(arrow, {.showScale = 1, .hideScale = 0.65f});
    }
    nameLine = newGroup(panel, 0, nameY);
    addBowPanel();
    // Without the feature the handle stays empty, so whatever uses `barrage` tests it first.
    if (userModel().isOpenDanmu)
        barrage = panel->add<Barrage>(
            model, [this] { return holder; },
            [this] {
                // this-> is needed because the constructor's parameter hides the member and is not
                // captured.
                popularity = this->model.nowPopular();
                refreshName();
            });
    // Comes after the name line and the barrage, as show() fills the one and fetches for the
    // other.
    show(static_cast<std::size_t>(gRandom().between(0, std::ssize(holders) - 1)));
    if (barrage)
        fetchComments();
}

void HallScreen::show(std::size_t index)
{
    shown = index;
    const PalaceHolderRow& row = holders.at(index);
    // refreshName() and fetchComments() take no arguments and read these fields, so they are set
    // before either call.
    holder = {.honorID = honorID, .userID = row.userID, .nickName = row.nickName, .areaType = row.areaType};
    popularity = row.popularity;
    // The figure's group also holds the title picture, the tap area and the speech, so removing it
    // clears all that belonged to the last holder.
    figure.remove();
    figure = newGroup(stand, figureAt.x, figureAt.y);
    addHolder(row);
    refreshName();
    if (barrage && row.userID != 0)
        fetchComments();
}

void HallScreen::addHolder(const PalaceHolderRow& row)
{
    // A vacant title gets a shade and no tap area, so openCard() is not reached for userID 0.
    if (row.userID == 0) {
        const auto shade = newImage(figure, "assets/image/otherRole/shade/1.png");
        shade->setName("shade");
    } else {
        const auto body = figures::createBody(figure, {row.figureID, holderOffice, honorID});
        body->setScale(1.1f);
        const auto tap = newTouchArea(figure, Rect::around({}, figureTapArea));
        tap->setName("holder");
        // The row is captured by value, so the tap does not lean on the reference passed in.
        gFunc::touchRelease(tap, [this, row] { openCard(row); });
    }
    newImage(figure, fmt::format("assets/image/user/palace/title/{}.png", honorID), 0, 250);
    if (!row.declaration.empty()) {
        const auto speech = gUI::createBubble({.parent = figure,
                                               .name = "declaration",
                                               .text = row.declaration,
                                               .size = 22,
                                               .width = 330,
                                               .x = 60,
                                               .y = -340});
        animations::popIn(speech, {.noMask = true});
        // The bubble stays for five seconds and fades over one more. Both the wait and the fade
        // are started on the bubble itself, not on the hall.
        speech->after(declarationTime, [speech] { speech->tween({.alpha = 0, .time = fadeTime}); });
    }
}

// Rebuilds the line from `holder` and `popularity`, so a caller updates those first. A vacant
// title shows its picture with "Нет" below and no popularity.
void HallScreen::refreshName()
{
    nameLine->removeChildren();
    if (holder.userID == 0) {
        newImage(nameLine, titlePath(honorID))->setScale(titleScale(honorID));
        ui::newStrokeText({.parent = nameLine, .name = "holderName", .text = "Нет", .size = 26, .y = 44});
        return;
    }
    ui::newStrokeText({.parent = nameLine,
                       .name = "holderName",
                       .text = gFunc::withServer(holder.nickName, holder.areaType),
                       .size = 28,
                       .color = gColor::yellow,
                       .fitWidth = 520});
    ui::newStrokeText({.parent = nameLine,
                       .name = "popularity",
                       .text = fmt::format("Популярность: {}", numlib::grouped(popularity)),
                       .size = 24,
                       .color = gColor::green,
                       .y = 40});
}

void HallScreen::turn(int step)
{
    // Taps and Back are both held during the slide, so that a second turn cannot start from a
    // figure halfway out and the hall cannot be closed under it.
    const Guard shield = ui::touchShield("palace.turn");
    const Guard back = gUI::holdBack("palace.turn");
    const auto count = static_cast<int>(holders.size());
    // Adding count keeps the sum from going negative: with three holders, a step of -1 from 0
    // gives (0 - 1 + 3) % 3 = 2, and +1 from 2 gives 6 % 3 = 0. A single holder comes back as
    // himself.
    const auto next = static_cast<std::size_t>((static_cast<int>(shown) + step + count) % count);
    // The two halves of the slide take 200 ms, so taps stay blocked for about as long again after
    // it.
    after(turnShield, [shield] { shield.release(); });
    // For "next", step 1, the old figure leaves to -750 and the new one enters from 750; for
    // "previous" both signs flip.
    const float away = slideDistance * static_cast<float>(-step);
    figure->tween({.x = away, .time = turnTime, .onComplete = [this, next, away, back] {
                       // show() replaces `figure`, so the lines after it move the new holder;
                       // placing him before the call would move the old one.
                       show(next);
                       figure->setX(-away);
                       figure->tween({.x = figureAt.x, .time = turnTime, .onComplete = [back] { back.release(); }});
                   }});
}

void HallScreen::addBowPanel()
{
    const auto plate = gUI::createPlate(
        {.parent = panel, .name = "bowPanel", .kind = gUI::PlateKind::panel, .width = 710, .height = 250, .y = bowY});
    ui::newStrokeText({.parent = plate,
                       .text = "Поклонитесь, чтобы получить жалованье ранга",
                       .size = 24,
                       .color = gColor::lightWhite,
                       .y = -85});
    const int ownTitle = userModel().honorID;
    // A player with such a title sees its picture as his rank; any other sees the name of his
    // office in words.
    if (isHonorSay(ownTitle)) {
        gUI::createValueLine({.parent = plate, .text = "Мой ранг: ", .color = gColor::yellow, .x = -320, .y = -35});
        newImage(plate, titlePath(ownTitle), -120, -35)->setScale(0.9f);
    } else {
        gUI::createValueLine({.parent = plate,
                              .text = "Мой ранг: ",
                              .value = player::getOfficeName(),
                              .color = gColor::yellow,
                              .valueColor = gColor::yellow,
                              .width = 400,
                              .x = -320,
                              .y = -35});
    }
    gUI::createValueLine({.parent = plate,
                          .name = "salary",
                          .text = "Жалованье: ",
                          .value = russian::counted(model.salary(), russian::goldIngots),
                          .color = gColor::yellow,
                          .valueColor = gColor::yellow,
                          .width = 380,
                          .x = -320,
                          .y = 10});
    welfareText = ui::newText(
        {.parent = plate, .name = "welfare", .color = gColor::yellow, .x = 80, .y = 10, .anchor = anchor::left});
    // Can only follow the creation of welfareText, which it fills.
    refreshWelfare();
    // The stamp and the button share one spot on the plate, and showBow lets just one of them be
    // seen, depending on whether the bow is open.
    bowStamp = newImage(plate, "assets/image/tip/tip22.png", 0, 72);
    bowButton = gUI::createCommonButton(
        {.parent = plate, .name = "bow", .text = "Поклониться", .y = 72, .onRelease = [this] { bow(); }});
    const auto showBow = [this] {
        bowStamp->setVisible(!model.isBowOpen());
        bowButton->setVisible(model.isBowOpen());
    };
    showBow();
    // A new day offers the bow again once the hub's flags say so.
    sceneData<HubMemo>().flagsChanged.connect(this, showBow);
}

void HallScreen::refreshWelfare()
{
    const StateBonusText text = getActiveTypeTxt(model.stateBonus());
    welfareText->setText(text.label + text.value);
}

void HallScreen::bow()
{
    model.reqGetSalary(holder, whileShown([this](const BowResult& result) {
                           // A changed bonus ends the attempt here: the player is shown the
                           // change, the panel's text is renewed, and the button stays for another
                           // bow.
                           if (result.changedBonus)
                               return welfare::showChange(*result.changedBonus, [this] { refreshWelfare(); });
                           bowButton->setVisible(false);
                           bowStamp->setVisible(true);
                           // Back is held from the seal until the gain line is gone, as the
                           // callbacks between them still use the hall's panel.
                           const Guard back = gUI::holdBack("palace.bow");
                           // The result is captured by value, because the animation ends after
                           // this callback has returned.
                           animations::seal(
                               bowStamp, {.onComplete = [this, result, back] {
                                   gMusic().playEffect("get1");
                                   // Starts at 500 + 72 = 572, where the button stood, and rises
                                   // 100 in 1.5 seconds. The fade waits one second and takes half
                                   // a second, so both end together.
                                   const auto gained =
                                       gUI::createGainLine({.parent = panel,
                                                            .award = AwardEntry::resource(Resource::gold, result.gold),
                                                            .x = 0,
                                                            .y = bowY + 72});
                                   gained->tween({.y = bowY - 28, .time = 1500});
                                   gained->tween({.alpha = 0, .time = 500, .delay = 1000, .onComplete = [gained, back] {
                                                      gained.remove();
                                                      back.release();
                                                  }});
                               }});
                           // The result carries the new total, not an increase. It is shown at
                           // once, without waiting for the seal.
                           popularity = result.popularity;
                           refreshName();
                           refreshWelfare();
                       }));
}

void HallScreen::openCard(const PalaceHolderRow& row)
{
    // The card's details come from the reply, but the figure comes from the row, so the row is
    // copied into the callback.
    gReq::reqUserInfo(row.userID, row.areaType, whileShown([this, row](const PlayerCardInfo& card) {
                          add<HolderCard>(card, row.figureID, honorID);
                      }));
}

// Call only when `barrage` exists, since the reply uses it untested. The laps restart once the
// model has the comments.
void HallScreen::fetchComments()
{
    model.reqGetDanmu(honorID, holder.userID, whileShown([this] { barrage->refreshDanmu(); }));
}

} // namespace palace
