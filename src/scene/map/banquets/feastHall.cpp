/*
 * Builds the hall in two layers: a fixed frame made once by the constructor (floor, dancers, top
 * and foot panels), and three groups within it that refresh() empties and fills again from the
 * model. refresh() first settles whether the player may join, because the seats are drawn
 * according to it. Only then can the constructor scroll to a seat, open the host's summary or play
 * the visitor's intro. The countdown and the leave button both end in leave(), which updates the
 * street view before the hall closes.
 */
#include "scene/map/banquets/feastHall.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/map/banquets/backKey.hpp"
#include "scene/map/banquets/feastView.hpp"
#include "scene/map/banquets/hostResults.hpp"
#include "scene/map/banquets/joinPopup.hpp"
#include "scene/map/banquets/scoreText.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace banquets {
namespace {

constexpr float headHeight = 430, rowStep = 260, seatX = 190, dancerStart = 475, dancerStep = 520;
constexpr Rect listArea{-345, 0, 345, 170};
/// The foot panel stands low enough to leave the floor's second dancer in view above it.
constexpr float listY = 1218, listHeight = 224;
constexpr Millis pulseTime = 500, danceCycle = 2000, introFade = 800, introHold = 2000, shakeStep = 50;
constexpr int shakeCount = 11;
// A dancer goes with four seats, which is two rows of two, so dancerStep (520) is twice rowStep
// (260). Changing one of these alone makes the dancers drift away from the rows.
constexpr int dancerEvery = 4;

// Kind 2 has pictures of its own and other kinds share the first set: "desk" gives desk2.png for
// kind 2 and desk1.png for kind 3.
std::string feastArt(std::string_view name, int kind)
{
    return fmt::format("assets/image/scene/feast/{}{}.png", name, kind == 2 ? 2 : 1);
}

} // namespace

FeastHall::FeastHall(FeastViewModel& model, FeastView& view)
    : Popup({.dim = 1, .popsIn = false, .popsOut = false}), model(model), view(view)
{
    setName("feastHall");
    leaveOnBack(this);
    const int kindID = model.hall().kind;
    // The row may be null for a kind without a configuration. The hall then opens with no seats or
    // dancers, and each later use of the pointer checks it first.
    kind = model.getFeastConfig(kindID);
    // Rounds up, so that an odd last seat still gets a row: 5 seats make (5 + 1) / 2 = 3 rows, and
    // the floor is 430 + 3 * 260 + 260 = 1470 high.
    const int rows = kind ? (kind->seatNum + 1) / 2 : 0;
    const float height = headHeight + rowStep * static_cast<float>(rows) + 260;
    floor = newScrollView(panel, {.area = Rect::around({}, stageSize), .contentSize = Size{stageSize.width, height}});
    floor->setName("floor");
    const auto pane = floor->content();
    newImageRect(pane, fmt::format("assets/image/scene/feast/floor{}.jpg", kindID == 2 ? 2 : 1), {750, height}, 375,
                 height / 2);
    // Created once and before the dancers. refDesk empties and refills the group but never
    // replaces it, so the order of the pane's children stays the same through a refresh.
    desks = newGroup(pane);
    // One dancer for each full four seats: 10 seats give dancers at seats 4 and 8, placed at 475
    // and 995, and none for the last two.
    for (int seat = dancerEvery; kind && seat <= kind->seatNum; seat += dancerEvery) {
        const int dancerIndex = seat / dancerEvery - 1;
        const auto dancer = newGroup(pane, 375, dancerStart + dancerStep * static_cast<float>(dancerIndex));
        dancer->setName("dancer");
        gUI::createEffectSprite(
            {.parent = dancer, .name = "dance", .time = danceCycle, .loop = forever, .isBounce = true});
    }
    // The top and foot plates are children of the panel, not of the floor's content, so they stay
    // in place while the floor scrolls.
    const auto top = gUI::createPlate({.parent = panel,
                                       .kind = gUI::PlateKind::panel,
                                       .width = 730,
                                       .height = 230,
                                       .y = -stageSize.height / 2 + 135});
    newImage(top, feastArt("title", kindID), 0, -92);
    header = newGroup(top);
    // listY counts from the top of the stage, while the panel's children are placed from its
    // centre, hence the subtraction.
    const auto bottom = gUI::createPlate({.parent = panel,
                                          .name = "foot",
                                          .kind = gUI::PlateKind::panel,
                                          .width = 730,
                                          .height = listHeight,
                                          .y = listY - stageCenter.y});
    ui::newStrokeText({.parent = bottom, .text = "Сведения о банкете", .size = 26, .color = gColor::yellow, .y = -88});
    guestList = newGroup(bottom, 0, -68);
    gUI::createRoundButton({.parent = panel,
                            .name = "leaveHall",
                            .glyph = gUI::Glyph::back,
                            .x = 320,
                            .y = -stageSize.height / 2 + 300,
                            .onRelease = [this] { leave(); }});
    // Needs the header, desks and guestList groups from above. It must also run before
    // scrollToSeat and the intro check, which read the seats map and mayJoin that it fills.
    refresh();
    scrollToSeat();
    // The host gets at most one popup on entry. Final results take precedence over the summary of
    // arrivals, and with no arrivals nothing opens.
    const bool isHost = model.hall().userID == userModel().userID;
    if (isHost && model.isSettled())
        add<ResultPopup>(model, *this);
    else if (isHost && !model.arrivals().empty())
        add<ArrivalSummary>(model, *this);
    if (mayJoin)
        playIntro();
}

void FeastHall::leave()
{
    // The view is updated first and closing comes last, so that no member is used after the hall
    // has closed.
    view.refOpenFeast();
    closeAtOnce();
}

void FeastHall::refresh(bool isPulsed)
{
    // Must be set before refDesk, since addSeat uses it to decide whether a free seat gets an
    // arrow and a tap.
    mayJoin = model.getIsCanJoin();
    refTop(isPulsed);
    refDown();
    refDesk();
}

void FeastHall::refTop(bool isPulsed)
{
    // This also removes the text behind txtValue, which is set again below. Whoever wants to
    // animate the score has to use the handle as it is after the latest refresh.
    header->removeChildren();
    const FeastHallInfo& hall = model.hall();
    ui::newStrokeText(
        {.parent = header, .name = "host", .text = hall.nickName, .size = 28, .color = gColor::yellow, .y = -42});
    const float left = -330, right = 20;
    gUI::createValueLine(
        {.parent = header,
         .name = "seats",
         .text = "Места: ",
         .value = fmt::format("{}/{}", numlib::grouped(model.guests().size()), kind ? kind->seatNum : 0),
         .width = 320,
         .x = left,
         .y = 5});
    gUI::createValueLine({.parent = header,
                          .text = "Номер игрока: ",
                          .value = std::to_string(hall.userID),
                          .width = 320,
                          .x = right,
                          .y = 5});
    const Amount score = model.getFeastCalInfo();
    const auto scoreLabel = ui::newText({.parent = header,
                                         .text = "Баллы рейтинга: ",
                                         .color = gColor::muted,
                                         .x = left,
                                         .y = 50,
                                         .anchor = anchor::left});
    // The figure follows its label, however long the label's words are.
    txtValue = ui::newText({.parent = header,
                            .name = "score",
                            .text = numlib::grouped(score),
                            .color = score < 0 ? gColor::red : gColor::green,
                            .x = left + scoreLabel->localBounds().width(),
                            .y = 50,
                            .anchor = anchor::left});
    // Two iterations with a yoyo are one way up and one way back, 500 each, so the figure ends at
    // its normal size.
    if (isPulsed)
        txtValue->tween({.scale = 1.6f, .time = pulseTime, .iterations = 2, .isYoyo = true});
    const auto countdown = gUI::createValueLine(
        {.parent = header, .name = "countdown", .text = "Осталось: ", .width = 320, .x = right, .y = 50});
    const bool isHost = hall.userID == userModel().userID;
    // For the host of a settled banquet no countdown starts, and the line keeps its label alone.
    if (isHost && model.isSettled())
        return;
    const Seconds endsAt = hall.openTime + (kind ? kind->expiredSeconds : 0);
    // Noted before the countdown starts, to tell a banquet that ends under the player's eyes from
    // one that was over already. With an end at 1600, a hall drawn at 1500 shows the message when
    // time runs out, while one drawn at 1700 stays quiet.
    const bool hasRunOut = endsAt <= timelib::getCurTime();
    gFunc::displayCountdown(
        {.txtObj = countdown, .endsAt = endsAt, .prefix = "Осталось: ", .onComplete = [this, hasRunOut] {
             if (hasRunOut)
                 return;
             gUI::showTextOption({.text = "Банкет уже закончился",
                                  .showType = gUI::ShowType::okAlone,
                                  .okListener = [this] { leave(); }});
         }});
}

void FeastHall::refDown()
{
    guestList->removeChildren();
    const auto& guests = model.guests();
    // The row builder captures its own copy of the guests, so rows built later, while scrolling,
    // still match the row count given here even if the model's list has changed.
    gUI::createRowView(
        {.parent = guestList,
         .name = "guests",
         .text = "Гостей пока нет",
         .area = listArea,
         .rowNum = static_cast<int>(guests.size()),
         .rowHeight = 40,
         .createItemFunc = [this, guests](Handle<Group> row, int index) {
             const FeastNotice& guest = guests[static_cast<std::size_t>(index)];
             // The join type may have no row, or a row without a gift. Amount and score change
             // then fall back to 0, and the text is still written.
             const FeastJoinRow* way = model.getFeastTotal(guest.joinType);
             const Amount amount = way && !way->joinFormat.empty() ? way->joinFormat.front().amount : 0;
             const Amount change = way ? way->holdScore : 0;
             std::string deed;
             // Types 1 and 2 tell the gift as a number of gold ingots, and other guests' gifts are
             // named, or left out if there is none. Both write the plus sign in the text itself,
             // whereas the saboteur's change takes its sign from signedGrouped.
             if (guest.joinType == 1 || guest.joinType == 2)
                 deed = fmt::format("приходит на банкет с подарком в {}: баллы рейтинга +{}",
                                    russian::counted(amount, russian::goldIngots), numlib::grouped(change));
             else if (guest.joinType == sabotageJoin)
                 deed =
                     fmt::format("выпускает мышей и срывает банкет, баллы рейтинга {}", numlib::signedGrouped(change));
             else
                 deed = fmt::format("приходит на банкет{}: баллы рейтинга +{}",
                                    way && !way->joinFormat.empty()
                                        ? " с подарком " + russian::quoted(getFormatName(way->joinFormat.front()))
                                        : "",
                                    numlib::grouped(change));
             const Color color = guest.joinType == sabotageJoin ? gColor::red : gColor::green;
             ui::newText({.parent = row,
                          .texts = {{fmt::format("{}. {} ", index + 1, guest.nickName), color},
                                    {deed, guest.joinType == sabotageJoin ? gColor::red : gColor::lightWhite}},
                          .size = 18,
                          .fitWidth = listArea.width() - 10,
                          .x = listArea.left + 5,
                          .anchor = anchor::left});
         }});
}

void FeastHall::refDesk()
{
    desks->removeChildren();
    // The map holds handles to the groups just removed, so it has to be emptied together with
    // them.
    seats.clear();
    for (int seat = 1; kind && seat <= kind->seatNum; ++seat)
        addSeat(seat);
}

void FeastHall::addSeat(int seat)
{
    // Seats run in pairs from 1, odd on the left and even on the right. On a stage 750 wide, seat
    // 1 stands at (190, 430 + 130 = 560) and seat 4, in the second row, at (560, 430 + 390 = 820).
    const int row = (seat - 1) / 2;
    const bool isLeft = seat % 2 == 1;
    const Point at{isLeft ? seatX : stageSize.width - seatX, headHeight + rowStep * (static_cast<float>(row) + 0.5f)};
    const auto group = newGroup(desks, at.x, at.y);
    group->setName(fmt::format("seat{}", seat));
    // Entered before the early returns below, because scrollToSeat also looks for free seats in
    // this map.
    seats[seat] = group;
    const auto& guests = model.guests();
    const auto guest = std::ranges::find(guests, seat, &FeastNotice::seat);
    if (guest == guests.end()) {
        newImage(group, feastArt("desk", model.hall().kind));
        if (!mayJoin)
            return;
        const auto arrow = newImage(group, "assets/image/scene/feast/arrow.png", 0, -110);
        arrow->setName("free");
        animations::upDownAction(arrow);
        gFunc::setTap(group, [this, seat] { add<JoinPopup>(model, *this, seat); },
                      {.pressedScale = 0.95f, .normalScale = 1});
        return;
    }
    const bool isSabotage = guest->joinType == sabotageJoin;
    // A saboteur's desk is overturned and carries no dish. For other guests the join type is part
    // of the picture's name, so a new type needs a dish picture with its number.
    newImage(group, isSabotage ? "assets/image/scene/feast/overturned.png" : feastArt("desk", model.hall().kind));
    if (!isSabotage)
        newImage(group, fmt::format("assets/image/scene/feast/dish{}.png", guest->joinType), 0, -10);
    const auto frame = newImage(group, "assets/image/scene/feast/headFrame.png", 0, -120);
    // Mirrors only the frame. The head is a separate child of the group and keeps its direction.
    if (isLeft)
        frame->setScale(-1, 1);
    const auto head = figures::createHead(group, {guest->figureID, guest->officeLV, guest->honorID});
    head->setScale(0.5f);
    head->setPosition({0, -120});
    // The breathing swings evenly around the head's scale of 0.5 set above; the three numbers
    // belong together.
    animations::breathingScale(head, {.showScale = 0.52f, .hideScale = 0.48f});
    const auto plate =
        gUI::createPlate({.parent = group, .kind = gUI::PlateKind::pill, .width = 200, .height = 40, .y = 80});
    ui::newText({.parent = plate,
                 .text = guest->nickName,
                 .size = 20,
                 .color = isSabotage ? gColor::red : gColor::white,
                 .fitWidth = 180});
}

// The player's own seat comes first. Without one, a player who may join is taken to a free seat,
// and for others the floor stays at its start.
void FeastHall::scrollToSeat()
{
    const auto& guests = model.guests();
    const auto own = std::ranges::find(guests, userModel().userID, &FeastNotice::userID);
    if (own != guests.end()) {
        const auto seat = seats[own->seat];
        floor->scrollToItem(seat);
        // The seat swells to 1.04, dips to 0.97 and settles at 1. The steps are chained because
        // each must start from where the one before has ended.
        seat->tween({.scale = 1.04f, .time = 800, .onComplete = [seat] {
                         seat->tween({.scale = 0.97f, .time = 800, .onComplete = [seat] {
                                          seat->tween({.scale = 1, .time = 400});
                                      }});
                     }});
        return;
    }
    if (!mayJoin)
        return;
    // The map is sorted by seat number, so this finds the lowest free seat: with 1 and 2 taken, it
    // scrolls to seat 3. In a full hall nothing moves.
    for (const auto& [seat, group] : seats)
        if (std::ranges::find(guests, seat, &FeastNotice::seat) == guests.end())
            return floor->scrollToItem(group);
}

void FeastHall::shake(int seat, Callback<> then)
{
    const auto group = seats[seat];
    const Guard shield = ui::touchShield("banquets.shake");
    // Read before the first tween moves the group, as it is the place to which the seat must
    // return.
    const float home = group->x();
    group->tween({.x = home - 5, .time = shakeStep});
    // The delay equals the first tween's time, so the swing starts from 5 left of home. Eleven
    // strokes of 50 follow, 600 in all with the first. An odd number of strokes ends on the far
    // side, so the position is set back by hand.
    group->tween({.x = home + 5,
                  .time = shakeStep,
                  .delay = shakeStep,
                  .iterations = shakeCount,
                  .isYoyo = true,
                  .onComplete = [group, home, then, shield] {
                      group->setX(home);
                      // The shield is lifted before `then` runs, so that whatever `then` shows can
                      // be touched.
                      shield.release();
                      then();
                  }});
}

void FeastHall::riseToScore(Amount from)
{
    // The final score is read now and kept by the callback. The old figure stays for 300, grows
    // over 600, is exchanged at its largest and shrinks over 500. Its colour is the one refTop
    // chose for the whole score.
    const Amount score = model.getFeastCalInfo();
    txtValue->setText(numlib::grouped(from));
    txtValue->tween({.scale = 1.6f, .time = 600, .delay = 300, .onComplete = [this, score] {
                         txtValue->setText(numlib::grouped(score));
                         txtValue->tween({.scale = 1, .time = 500});
                     }});
}

void FeastHall::playIntro()
{
    gMusic().playEffect("joinFeast");
    // The black cover lies on the hall's own panel, while the words stand in a separate popup. The
    // hall can therefore appear at once when the cover goes, with the words still fading over it.
    const auto cover = newRect(panel, Rect::around({}, stageSize), Color::rgb(0));
    const auto intro =
        openPopup<Popup>(PopupOptions{.dim = 0, .popsIn = false, .popsOut = false, .closesOnBack = false});
    intro->setName("visitIntro");
    intro->outlivesScreen = false;
    const auto plate =
        gUI::createPlate({.parent = intro->panel, .kind = gUI::PlateKind::shade, .width = 620, .height = 120});
    ui::newText(
        {.parent = plate, .texts = {{"Едем на банкет: "}, {model.hall().nickName, gColor::green}, {"…"}}, .size = 30});
    plate->setAlpha(0);
    plate->tween({.alpha = 1, .time = introFade});
    // Counted from the start of the intro, so the 800 of fading in are part of the 2000. With the
    // fade out the intro lasts 2800, and only then does its popup close.
    after(introHold, [cover, intro, plate] {
        cover.remove();
        plate->tween({.alpha = 0, .time = introFade, .onComplete = [intro] { intro->closeAtOnce(); }});
    });
}

} // namespace banquets
