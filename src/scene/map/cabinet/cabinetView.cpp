/*
 * Shows the day's tasks as a list of cards and follows the phases of the day, which decide what a
 * press on a card does. create() copies the time table, works out the phase and builds the list; a
 * check every second then redraws the cards when the phase changes. A press reads the task's state
 * from the model and ends in a toast, the hall for sending advisers or the ranking with its
 * awards. Closing either of those redraws the list.
 */
#include "scene/map/cabinet/cabinetView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/map/cabinet/rankScreen.hpp"
#include "scene/map/cabinet/seatHall.hpp"
#include "scene/map/cabinet/taskCard.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace cabinet {
namespace {

constexpr float bannerTop = 84;
constexpr Rect listArea{20, 384, 730, 1334};
constexpr float cardGap = 12;

// The hours in these rules are plain text. The phases are computed from the model's time table, so
// a change of hours has to be made in both places.
gUI::Rules cabinetRules()
{
    return {{"Поручения канцелярии: ",
             "Каждый день канцелярия даёт много поручений. Отправляйте на них советников: когда отправка закончится, "
             "игроков расставят по сумме нужной характеристики их советников, и первые 20 мест получат награды."},
            {"Отправка: ", "1. На каждое поручение можно отправить до 5 советников; сосланных отправлять нельзя."},
            {"", "2. Отправленного советника не отозвать, а то, что он прибавит после отправки, в рейтинге не "
                 "учитывается."},
            {"", "3. Каждого советника можно отправить раз в неделю; по понедельникам в 5:00 счёт начинается заново."},
            {"Время отправки: ", "Каждый день, 12:05–22:00."},
            {"Время наград: ", "Каждый день, 22:05–12:00 следующего дня."}};
}

} // namespace

void CabinetView::create()
{
    gMusic().rePlayBGM("palace");
    gUI::holdBack(this);
    // The times and the phase are set before the list is made, because each card is given both.
    times = model().timeInfo;
    phase = times.phaseAt(timelib::getCurTime());

    const auto frame =
        gUI::createScreenFrame({.parent = this, .text = "Канцелярия", .rules = cabinetRules(), .ruleStyle = 16});
    addIntro(frame->content);
    // The list is made without a row count; refresh() supplies it.
    list = gUI::createRowView({.parent = frame->content,
                               .area = listArea,
                               .rowHeight = TaskCard::size.height + cardGap,
                               .bottomPadding = cardGap,
                               .createItemFunc = [this](Handle<Group> row, int index) {
                                   const EventState& state = model().tEventState[index];
                                   // The press is bound to the task's number alone, so press()
                                   // reads the state as it is then and not as it was when the card
                                   // was drawn.
                                   const auto onPress = std::bind_front(&CabinetView::press, this, state.task.eventID);
                                   row->setName(fmt::format("task{}", index + 1));
                                   row->add<TaskCard>(state, times, phase, onPress);
                               }});
    refresh();
    gFunc::everySecond(this, [this] { followPhase(); });
}

// Draws the banner and the number of tasks. It runs once, from create(), and refresh() does not
// touch it.
void CabinetView::addIntro(Handle<Group> parent)
{
    newImage(parent, "assets/image/cabinet/banner.jpg", 0, bannerTop)->setAnchor(anchor::topLeft);
    // The count is used twice: as the green number, and to choose the form of the Russian noun
    // that agrees with it.
    const auto published = static_cast<std::int64_t>(model().tEventState.size());
    ui::newText({.parent = parent,
                 .texts = {{"Император даёт "},
                           {numlib::grouped(published), gColor::green},
                           {fmt::format(" {}. Отправьте советников на помощь, пока места не заняты!",
                                        russian::agreeing(published, {"поручение", "поручения", "поручений"}))}},
                 .size = 23,
                 .width = 380,
                 .x = 320,
                 .y = 240,
                 .anchor = anchor::left});
}

void CabinetView::refresh()
{
    list->reload(static_cast<int>(model().tEventState.size()));
}

// Runs every second but acts only on a change of phase, so the list is not rebuilt needlessly.
void CabinetView::followPhase()
{
    const Phase present = times.phaseAt(timelib::getCurTime());
    // Stores the new phase and compares the old one in a single step. The field is thus up to date
    // before refresh(), whose cards read it.
    if (std::exchange(phase, present) == present)
        return;
    refresh();
    // When the awards begin, the cards are redrawn at once with what is known and again when the
    // model's answer comes.
    if (phase == Phase::awards)
        model().reqEnter(whileShown([this] { refresh(); }));
}

void CabinetView::press(int eventID)
{
    // A copy, because the callbacks below use it after the request is answered, when the model's
    // own state may have changed.
    const EventState state = *model().stateOf(eventID);
    const auto redraw = [this] { refresh(); };
    // Rank is tested before the phase, so a player whose rank is too low gets the same refusal at
    // any hour.
    if (state.task.officeLv > userModel().officeLV)
        gUI::toast("Неподходящий ранг, нельзя войти");
    else if (phase == Phase::notBegun)
        gUI::toast("Событие ещё не началось");
    else if (phase == Phase::settlement)
        gUI::toast("Мероприятие на стадии подведения итогов");
    else if (phase == Phase::dispatch)
        model().reqJoinEvent(eventID, whileShown([=, this] { add<SeatHall>(model(), state.task)->onClosed = redraw; }));
    else
        model().reqAwardRank(eventID, whileShown([=, this] { add<RankScreen>(model(), state)->onClosed = redraw; }));
}

} // namespace cabinet
