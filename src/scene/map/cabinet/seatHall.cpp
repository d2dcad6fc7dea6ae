/*
 * Builds the scrolling hall of a task, with its seats in two columns, and lets the player open a
 * picker from a free one. The constructor lays the floor, the dais and the `seats` group, then
 * `drawSeats` fills that group from `model.seatsInfo`. A tap on a free seat goes to `openPicker`,
 * whose answer redraws the seats and, on success, shows a short notice. The model is the one
 * source of who sits where, so a change there appears after the next `drawSeats`.
 */
#include "scene/map/cabinet/seatHall.hpp"

#include "engine/display/image.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "scene/map/cabinet/dispatchPicker.hpp"
#include "scene/map/cabinet/rewardList.hpp"
#include "ui/animations.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace cabinet {
namespace {

// One row holds two seats, and a floor tile is laid at this same step.
constexpr float rowHeight = 280;
/// From the middle of the hall to a seat, and from a seat down to its name plate under the desk.
constexpr float seatX = 190, plateY = 150;
constexpr Size plateSize{220, 40};
// Added below the last row so that it can scroll clear of the rewards button, which stands in the
// middle of this strip at the stage's bottom.
constexpr float footRoom = 110;

void addNamePlate(Handle<Group> seat, const SeatRow& occupant)
{
    const auto plate =
        gUI::createPlate({.parent = seat, .width = plateSize.width, .height = plateSize.height, .y = plateY});
    ui::newText({.parent = plate,
                 .text = occupant.name,
                 .size = 22,
                 .color = occupant.userID == userModel().userID ? gColor::blue1 : gColor::lightWhite,
                 .fitWidth = plateSize.width - 20});
}

} // namespace

SeatHall::SeatHall(CabinetViewModel& model, const CabinetRow& task) : HallPage("hall", model, task)
{
    // Rounds up, so an odd last seat still gets a row: 5 seats make (5 + 1) / 2 = 3 rows.
    const int rows = (task.maxNum + 1) / 2;
    const auto topOf = [](int row) { return daisHeight + rowHeight * static_cast<float>(row); };
    const auto hall = newScrollView(
        content, {.area = stageRect, .bounces = false, .contentSize = Size{stageSize.width, topOf(rows) + footRoom}});
    // Runs one tile past the last row, to put floor under `footRoom` as well.
    for (int row = 0; row <= rows; ++row)
        newImage(hall->content(), "assets/image/cabinet/floor.jpg", 0, topOf(row))->setAnchor(anchor::topLeft);
    addDais(hall->content(), task.eventText);
    gUI::createPlate({.parent = hall->content(),
                      .text = "Учитывается: " + attributeOf(task),
                      .kind = gUI::PlateKind::ribbon,
                      .x = stageCenter.x,
                      .y = daisHeight - 28});
    // Seats are placed from this origin: the middle of the hall across, the dais's lower edge
    // down.
    seats = newGroup(hall->content(), stageCenter.x, daisHeight);
    drawSeats();
    if (model.getIsDispatch()) {
        const int row = 1 + model.getMySeat() / 2;
        hall->scrollToPosition({.y = -rowHeight * static_cast<float>(row), .time = 800});
    }

    // The lambda captures just `this`, and the constructor's parameter hides the member of the
    // same name, hence `this->task`.
    gUI::createCommonButton({.parent = content,
                             .name = "rewards",
                             .text = "Награда за отправку",
                             .btnType = gUI::Btn::gold,
                             .width = 290,
                             .x = stageCenter.x,
                             .y = stageSize.height - footRoom / 2,
                             .onRelease = [this] { add<RewardList>(this->task); }});
}

// Empties the group and draws it anew, so it may be called again at any time. The hall around it
// stays, and its scroll position with it.
void SeatHall::drawSeats()
{
    seats->removeChildren();
    for (int seatID = 1; seatID <= task.maxNum; ++seatID)
        drawSeat(seatID);
}

// Odd seats stand on the left and even ones on the right, counted from 1. Seat 5 gets side -1 and
// row (5 - 1) / 2 = 2, so it lies at x -190 and y 280 * 2.5 = 700 within `seats`.
void SeatHall::drawSeat(int seatID)
{
    constexpr int sitterKinds = 6;
    const float side = seatID % 2 == 1 ? -1 : 1;
    const int row = (seatID - 1) / 2;
    const auto seat = newGroup(seats, side * seatX, rowHeight * (static_cast<float>(row) + 0.5f));
    seat->setName(fmt::format("seat{}", seatID));

    const auto occupant = std::ranges::find(model.seatsInfo, seatID, &SeatRow::seatID);
    if (occupant != model.seatsInfo.end()) {
        // The picture follows from the user's ID, so a player looks the same at every redraw. ID
        // 20 leaves 2 and gives seat3.png; `abs` keeps a negative remainder within 1 to 6.
        newImage(seat, fmt::format("assets/image/cabinet/seat{}.png", 1 + std::abs(occupant->userID % sitterKinds)));
        return addNamePlate(seat, *occupant);
    }
    newImage(seat, "assets/image/cabinet/seat0.png");
    // Once the player has dispatched, free seats get neither pointer nor tap.
    if (!model.getIsDispatch()) {
        animations::upDownAction(newImage(seat, gUI::mark::pointer, 0, -60));
        gFunc::setTap(seat, [=, this] { openPicker(seatID); }, {.pressedScale = 0.95f});
    }
}

void SeatHall::openPicker(int seatID)
{
    // The seats are redrawn whatever the answer, while the notice needs a seat to have been taken.
    add<DispatchPicker>(model, task, seatID, [this](bool isSeated) {
        drawSeats();
        if (isSeated)
            showDispatchNotice();
    });
}

void SeatHall::showDispatchNotice()
{
    const auto notice = newGroup(this);
    notice->setName("dispatched");
    ui::newMaskLayer(notice, 0.7f);
    newImage(notice, "assets/image/cabinet/envoys.png", stageCenter.x, stageCenter.y - 150);
    gUI::createPlate({.parent = notice,
                      .text = "Вы уже отправили советников на это поручение",
                      .kind = gUI::PlateKind::ribbon,
                      .size = 24,
                      .width = 710,
                      .height = 72,
                      .x = stageCenter.x,
                      .y = stageCenter.y});
    // The notice stays for 1500 ms, fades over 500 and then removes itself with its mask, 2
    // seconds in all.
    notice->tween({.alpha = 0, .time = 500, .delay = 1500, .onComplete = [notice] { notice.remove(); }});
}

} // namespace cabinet
