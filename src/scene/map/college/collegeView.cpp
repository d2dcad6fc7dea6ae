/*
 * Builds the college screen from a seat board and a foot, and ties taps to the view model's
 * requests. A tile's tap leads to pickStudent() or collect(), a foot button to pickStudents() or
 * collectAll(); the answers then redraw the tiles concerned or the whole board. refreshOneKey()
 * decides which piece of the foot is visible.
 */
#include "scene/map/college/collegeView.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/celebrations/miracle.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/unlocks.hpp"
#include "scene/map/college/deskTile.hpp"
#include "scene/map/college/studentPicker.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace college {
namespace {

constexpr float boardBottom = 1214;
constexpr float footY = 1276;
constexpr int ruleStyle = 5;
// The offset between the starts of two lessons' effects when all are collected together.
constexpr Millis lessonInterval = 100;

gUI::Rules rules()
{
    return {{"", "1. Отправьте советника в школу: когда он закончит учёбу, получит награду."},
            {"", "2. Учёба длится 3 ч."},
            {"", "3. Места можно добавить за золотые слитки."},
            {"", fmt::format("4. Когда мест станет {}, откроется автообучение.", unlock::autoStudySeats)}};
}

} // namespace

void CollegeView::create()
{
    gMusic().playBGM("college");
    const auto frame =
        gUI::createScreenFrame({.parent = this, .text = "Школа", .rules = rules(), .ruleStyle = ruleStyle});
    // Each tile's callbacks carry a copy of its seat number, so the view's handlers know which
    // seat was tapped.
    const auto createTile = [this](Handle<Group> parent, int seatID) {
        return parent->add<DeskTile>(
            model(), seatID, [=, this] { pickStudent(seatID); }, [=, this] { collect(seatID); });
    };
    board = frame->content->add<seats::SeatBoard>(model(),
                                                  seats::BoardOptions{.art = boardArt,
                                                                      .bottom = boardBottom,
                                                                      .counterCaption = "Количество мест: ",
                                                                      .buyQuestion = ", чтобы добавить место в школе?",
                                                                      .createTile = createTile});
    addFoot(frame->content);
    // Sets the visibility of the buttons and the hint, so it must come after addFoot(), which
    // makes them.
    refreshOneKey();
    board->onCounted = [this] { refreshOneKey(); };
    // A study ends by the clock alone, with no tap or answer to announce it, so the buttons are
    // checked again every second.
    gFunc::everySecond(this, [this] { refreshOneKey(); });
}

void CollegeView::addFoot(Handle<Group> parent)
{
    newImage(parent, "assets/image/seats/edge.png", stageCenter.x, boardBottom);
    // Both buttons and the hint go into this group without a position of their own and would
    // overlap; refreshOneKey() shows one of them at most.
    const auto foot = newGroup(parent, stageCenter.x, footY);
    collectButton = gUI::createCommonButton({.parent = foot,
                                             .name = "collectAll",
                                             .text = "Завершить все",
                                             .btnType = gUI::Btn::gold,
                                             .width = 280,
                                             .onRelease = [this] { collectAll(); }});
    dispatchButton = gUI::createCommonButton(
        {.parent = foot, .name = "sendAll", .text = "Автообучение", .width = 280, .onRelease = [this] {
             pickStudents();
         }});
    hint = ui::newText({.parent = foot,
                        .text = fmt::format("*Когда мест станет {}, откроется автообучение", unlock::autoStudySeats),
                        .color = gColor::muted,
                        .fitWidth = 700});
}

void CollegeView::refreshOneKey()
{
    const bool hasSeatsEnough = player::checkLimit(player::Limit::autoStudy, model().seatCount());
    // Sending all needs a free seat and no finished study, so finished ones are collected first.
    // With 4 free seats and one study over, the collect button shows; once that seat is emptied,
    // the dispatch button takes its place. The two features have separate switches in the user
    // model.
    const bool mayDispatch = userModel().isOpenSYOneKeyXX && hasSeatsEnough && model().freeCount() > 0 &&
                             std::ranges::none_of(model().seats(), &seats::TimedSeatRow::isOver);
    dispatchButton->setVisible(mayDispatch);
    collectButton->setVisible(userModel().oneKeyCollege && hasSeatsEnough && !mayDispatch);
    hint->setVisible(userModel().oneKeyCollege && !hasSeatsEnough);
}

void CollegeView::pickStudent(int seatID)
{
    // The handle is kept so that the answer can close the window. The player may have closed it by
    // then, hence the test before the call.
    picker = add<SeatPicker>(model(), seatID, [=, this](int servantID) {
        model().reqSetServant(seatID, servantID, whileShown([=, this] {
                                  if (picker)
                                      picker->close();
                                  // One seat has changed, so its tile and the counter are enough;
                                  // pickStudents() can fill many and rebuilds the board instead.
                                  board->tile(seatID)->refresh();
                                  board->refreshCounter();
                              }));
    });
}

void CollegeView::pickStudents()
{
    picker = add<OneKeyPicker>(model(), [this](const std::vector<int>& servantIDs) {
        // The list goes at once, its shading when the request has ended, in whichever way.
        picker->panel->setVisible(false);
        // The callback keeps its own copy of the handle, as the member `picker` may point to
        // another window by the time it runs.
        const Guard shading(picker->whileShown([shown = picker] { shown->closeAtOnce(); }));
        model().reqSetOneKeyServant(servantIDs, whileShown([shading, this] {
                                        shading.release();
                                        board->rebuild();
                                    }));
    });
}

void CollegeView::collect(int seatID)
{
    model().reqGetReward(seatID, whileShown([this](const Lesson& lesson) { showLesson(lesson, 0); }));
}

void CollegeView::collectAll()
{
    // Checked locally, so no request goes out when nothing is ready. A seat counts only once
    // left() is below 0; at exactly 0 it does not yet.
    if (std::ranges::none_of(model().seats(), [](const auto& seat) { return !seat.isFree() && seat.left() < 0; }))
        return void(gUI::toast("Пока нет советников, завершивших обучение"));
    // std::exchange passes on the old delay and stores the next one, so three lessons start at 0,
    // 100 and 200 ms.
    model().reqOneGetReward(whileShown([this](const std::vector<Lesson>& lessons) {
        Millis delay = 0;
        for (const Lesson& lesson : lessons)
            showLesson(lesson, std::exchange(delay, delay + lessonInterval));
    }));
}

void CollegeView::showLesson(const Lesson& lesson, Millis delay)
{
    int times = 1;
    if (lesson.isMiracle) {
        // Held to at least 1 because showEffect() divides the reward by this number; a multiple of
        // 0 in the table would otherwise break that division.
        times = std::max(serverData().table<MiracleRow>().at(static_cast<int>(MiracleTrigger::college)).multiple, 1);
        after(delay, [this] { gUI::miracle(this, MiracleTrigger::college); });
    }
    // The cast holds because the board gets its tiles from createTile, which makes nothing but
    // DeskTile.
    static_cast<DeskTile&>(*board->tile(lesson.seatID)).showEffect(lesson.reward, times, delay);
    // The model has vacated the seat before this runs, so the counter can change at once, while
    // the tile is redrawn only after its effect.
    board->refreshCounter();
}

} // namespace college
