/*
 * Builds one card of the hub's list and keeps its status line and button in step with the event's
 * phase. The constructor sets up both widgets, then showStatus refreshes them at once and every
 * second. A press that passes the start check clears the red mark and hands over to the caller's
 * callback.
 */
#include "scene/active/crossRank/eventPanel.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/events/eventCard.hpp"
#include "gamelib/events/redDates.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/timelib.hpp"
#include "rules/crossServer.hpp"
#include "scene/active/crossRank/contest.hpp"

#include <fmt/format.h>

namespace crossRank {
namespace {

using crossServer::Phase;

constexpr Point buttonAt = events::cardButtonAt;

constexpr std::string_view notBegun = "Событие ещё не началось";

std::string statusAt(Seconds now, const ActiveTimeDetail& schedule)
{
    switch (crossServer::checkTime(now, schedule)) {
    case Phase::hidden: return std::string(notBegun);
    case Phase::announced: return "До начала осталось: " + timelib::format(schedule.aStart - now);
    case Phase::running: return "Осталось: " + timelib::format(schedule.aEnd - now);
    case Phase::results: return "Награды выдаются ещё: " + timelib::format(schedule.shownUntil - now);
    // Leaves the switch for the closing text below, which also serves as the return for a value
    // that no case names.
    case Phase::over: break;
    }
    return "Событие уже закончилось";
}

} // namespace

EventPanel::EventPanel(const ActiveTimeDetail& schedule, Callback<> onEnter) : schedule(schedule)
{
    const Contest contest = contestOf(schedule.smallType);
    setName(fmt::format("event{}", contest.activeType));
    status = events::addCardHead(this, fmt::format("assets/image/scene/multiListRank/listBg/{}.png", contest.art),
                                 contest.title, schedule);

    // One key serves both the mark drawn below and its lowering on a press, so the two must not
    // drift apart.
    const std::string markKey = redDates::crossRankEventKey(schedule.smallType);
    button = gUI::createCommonButton(
        {.parent = this, .name = "enter", .text = "Войти", .size = 24, .width = 160, .x = buttonAt.x, .y = buttonAt.y});
    // Inside the handler the schedule is read through this, since the plain name is the
    // constructor's parameter, which the lambda does not capture.
    button->onRelease = [this, markKey, onEnter = std::move(onEnter)] {
        // A resume can set the clock back between two ticks.
        if (timelib::getCurTime() < this->schedule.aStart) {
            gUI::toast(notBegun);
            return;
        }
        redDates::lower(markKey);
        gUI::setRedDot(this, false);
        onEnter();
    };
    gUI::setRedDot(this, gUI::getRedDate(markKey, schedule), buttonAt + Point{72, -26});

    showStatus();
    gFunc::everySecond(this, [this] { showStatus(); });
}

void EventPanel::showStatus()
{
    // The clock is read once, so the text, its colour and the button all describe the same moment.
    // The button stays available while rewards are given out, not just while the contest runs.
    const Seconds now = timelib::getCurTime();
    const Phase phase = crossServer::checkTime(now, schedule);
    const bool isOpen = phase == Phase::running || phase == Phase::results;
    status->setText(statusAt(now, schedule));
    status->setColor(isOpen ? gColor::green : gColor::warning);
    button->setAvailable(isOpen);
}

} // namespace crossRank
