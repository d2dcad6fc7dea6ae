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
#include "util/russian.hpp"

#include <fmt/format.h>

namespace cabinet {
namespace {

constexpr float bannerTop = 84;
constexpr Rect listArea{20, 384, 730, 1334};
constexpr float cardGap = 12;

gUI::Rules cabinetRules()
{
    return {{"Правила канцелярии: ",
             "Каждый день публикуется много заданий, во время отправки игроки могут отправить советников для участия "
             "в задании, после завершения отправки согласно соответствующим характ-кам отправленных советников "
             "составляется рейтинг, первые 20 мест рейтинга получат соответствующие награды;"},
            {"Правила отправки: ", "1. На каждое задание игрок может отправить макс. 5 советников, сосланные советники "
                                   "не могут быть отправлены;"},
            {"", "2. Отправленных советников нельзя отозвать, а характ-ки, увеличенные после "
                 "отправки, не учитываются при подсчете рейтинга;"},
            {"", "3. Каждый советник может быть отправлен только 1 раз в неделю, каждый понедельник в 5 утра "
                 "данные сбрасываются;"},
            {"Время отправки: ", "Каждый день 12:05-22:00;"},
            {"Время награждения: ", "Каждый день с 22:05 до 12:00 следующего дня;"}};
}

} // namespace

void CabinetView::create()
{
    gMusic().rePlayBGM("palace");
    gUI::holdBack(this);
    times = model().timeInfo;
    phase = times.phaseAt(timelib::getCurTime());

    const auto frame =
        gUI::createScreenFrame({.parent = this, .text = "Канцелярия", .rules = cabinetRules(), .ruleStyle = 16});
    addIntro(frame->content);
    list = gUI::createRowView({.parent = frame->content,
                               .area = listArea,
                               .rowHeight = TaskCard::size.height + cardGap,
                               .bottomPadding = cardGap,
                               .createItemFunc = [this](Handle<Group> row, int index) {
                                   const EventState& state = model().tEventState[index];
                                   const auto onPress = std::bind_front(&CabinetView::press, this, state.task.eventID);
                                   row->setName(fmt::format("task{}", index + 1));
                                   row->add<TaskCard>(state, times, phase, onPress);
                               }});
    refresh();
    gFunc::everySecond(this, [this] { followPhase(); });
}

void CabinetView::addIntro(Handle<Group> parent)
{
    newImage(parent, "assets/image/cabinet/banner.jpg", 0, bannerTop)->setAnchor(anchor::topLeft);
    const auto published = static_cast<std::int64_t>(model().tEventState.size());
    ui::newText({.parent = parent,
                 .texts = {{"Император опубликовал "},
                           {std::to_string(published), gColor::green},
                           {fmt::format(" {}, нужно отправить советников на помощь императору. Число мест ограничено, "
                                        "отправляйте скорее.",
                                        russian::agreeing(published, {"задание", "задания", "заданий"}))}},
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

void CabinetView::followPhase()
{
    const Phase present = times.phaseAt(timelib::getCurTime());
    if (std::exchange(phase, present) == present)
        return;
    refresh();
    if (phase == Phase::awards)
        model().reqEnter(whileShown([this] { refresh(); }));
}

void CabinetView::press(int eventID)
{
    const EventState state = *model().stateOf(eventID);
    const auto redraw = [this] { refresh(); };
    if (state.task.officeLv > userModel().officeLV)
        gUI::toast("Неподходящий ранг, нельзя войти");
    else if (phase == Phase::notBegun)
        gUI::toast("Событие еще не началось");
    else if (phase == Phase::settlement)
        gUI::toast("Мероприятие на стадии подведения итогов");
    else if (phase == Phase::dispatch)
        model().reqJoinEvent(eventID, whileShown([=, this] { add<SeatHall>(model(), state.task)->onClosed = redraw; }));
    else
        model().reqAwardRank(eventID, whileShown([=, this] { add<RankScreen>(model(), state)->onClosed = redraw; }));
}

} // namespace cabinet
