/*
 * Reads a group's schedules from the server's table, filters them by type, player switches and the
 * clock, and answers for icons and red dots from what is left. Nothing is kept between calls. The
 * answers about marks go through gUI::getRedDate, which also writes the mark, so asking them is
 * not a plain read.
 */
#include "gamelib/events/schedules.hpp"

#include "data/serverData.hpp"
#include "gamelib/events/redDates.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"

namespace events {
namespace {

constexpr int seasonalPageType = 3;

// A missing table and a group without a row look the same to the callers: both give an empty list.
std::vector<ActiveTimeDetail> schedulesOf(ScheduleGroup group)
{
    if (!serverData().has(ActiveTimeRow::table))
        return {};
    const auto table = serverData().table<ActiveTimeRow>();
    const ActiveTimeRow* row = table.find(static_cast<int>(group));
    return row ? row->activeDetail : std::vector<ActiveTimeDetail>();
}

// Both ends count as within.
bool isNowWithin(Seconds start, Seconds end)
{
    const Seconds now = timelib::getCurTime();
    return start <= now && now <= end;
}

// Counts from `aStart`, whereas the list of cross-server events counts from `shownFrom`; both last
// until `shownUntil`.
bool hasBegun(const ActiveTimeDetail& schedule)
{
    return isNowWithin(schedule.aStart, schedule.shownUntil);
}

// Type 5 and the types from 100 on never pass, and type 11 needs the player's switch.
bool isPersonalRankEvent(int smallType)
{
    constexpr int unlisted = 5, aptitude = 11, firstOfAlliances = 100;
    return smallType < firstOfAlliances && smallType != unlisted &&
           (smallType != aptitude || userModel().isOpenAptitudeRank);
}

bool isCrossRankEvent(int smallType)
{
    // The types from here on have icons of their own, but for those with a switch.
    constexpr int firstWithOwnIcon = 401;
    constexpr std::pair<int, bool PlayerRecord::*> switches[] = {
        {204, &PlayerRecord::isOpenaptitude},           {211, &PlayerRecord::isOpenNewAttributeRank},
        {212, &PlayerRecord::isOpenNewFavorRank},       {214, &PlayerRecord::isOpenNewAptitudeRank},
        {405, &PlayerRecord::isOpenBattleRankShuYuan},  {406, &PlayerRecord::isOpenBattleRankGuanYuan},
        {407, &PlayerRecord::isOpenBattleRankShangYuan}};
    // The switches are looked up before the limit is applied, so 405 to 407 can pass although they
    // lie above it, and 204 can fail although it lies below. Without a switch, 205 passes and 401
    // does not.
    for (const auto& [type, isOn] : switches)
        if (type == smallType)
            return userModel().*isOn;
    return smallType < firstWithOwnIcon;
}

} // namespace

bool isRaised(const DateMark& mark)
{
    const auto schedules = schedulesOf(mark.group);
    // The search runs from the end, so of several schedules with this type the last in the table
    // decides.
    const auto last =
        std::ranges::find(schedules.rbegin(), schedules.rend(), mark.smallType, &ActiveTimeDetail::smallType);
    return last != schedules.rend() && gUI::getRedDate(mark.key, *last);
}

// Both count, rather than stop at the first, so that every event's mark is brought up to date.
bool isAnyRankMarkRaised()
{
    return std::ranges::count_if(schedulesOf(ScheduleGroup::rankEvents), [](const ActiveTimeDetail& schedule) {
               // The mark is asked for last, so that an event which fails a filter gets no mark
               // written.
               return isPersonalRankEvent(schedule.smallType) && hasBegun(schedule) &&
                      gUI::getRedDate(redDates::rankEventKey(schedule.smallType), schedule);
           }) > 0;
}

bool isAnyCrossRankMarkRaised()
{
    return std::ranges::count_if(shownCrossRankEvents(), [](const ActiveTimeDetail& schedule) {
               return gUI::getRedDate(redDates::crossRankEventKey(schedule.smallType), schedule);
           }) > 0;
}

std::vector<ActiveTimeDetail> shownCrossRankEvents()
{
    auto schedules = schedulesOf(ScheduleGroup::crossServer);
    std::erase_if(schedules, [](const ActiveTimeDetail& schedule) {
        return !isCrossRankEvent(schedule.smallType) || !isNowWithin(schedule.shownFrom, schedule.shownUntil);
    });
    return schedules;
}

bool hasSchedule(ScheduleGroup group)
{
    return !schedulesOf(group).empty();
}

bool isSeasonalPageOn()
{
    return std::ranges::any_of(schedulesOf(ScheduleGroup::seasonalPage), [](const ActiveTimeDetail& schedule) {
        return schedule.smallType == seasonalPageType && hasBegun(schedule);
    });
}

std::optional<int> webActivityPage()
{
    std::optional<int> page;
    // The loop runs on after a match, so a later schedule replaces an earlier one: with types 3
    // and 8 both on, in that order, the page is 8.
    for (const ActiveTimeDetail& schedule : schedulesOf(ScheduleGroup::webActivity))
        if (hasBegun(schedule))
            page = schedule.smallType;
    return page;
}

} // namespace events
