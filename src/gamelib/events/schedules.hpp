// What the event column reads from the schedules by itself: the date-based red dots, and the web pages that are on.
#pragma once

#include "rules/tables/rows/activeTimeRow.hpp"

#include <optional>
#include <string_view>

namespace events {

/// The `activeType`s of the table `activeTime`.
enum class ScheduleGroup {
    rankEvents = 1,
    crossServer = 9,
    enemyHunt = 12,
    tomb = 15,
    horseRace = 16,
    arena = 17,
    seasonalPage = 20,
    webActivity = 22,
};

/// A date mark of a fixed name, and the schedule that it follows.
struct DateMark {
    std::string_view key;
    ScheduleGroup group{};
    int smallType = 0;
};

// These three may raise marks. Without a schedule there is no mark.
bool isRaised(const DateMark& mark);
bool isAnyRankMarkRaised();
bool isAnyCrossRankMarkRaised();

/// What the hub of the cross-server rank events lists now, in the table's order.
std::vector<ActiveTimeDetail> shownCrossRankEvents();
bool hasSchedule(ScheduleGroup group);
bool isSeasonalPageOn();
/// Of several that are on, the last.
std::optional<int> webActivityPage();

} // namespace events
