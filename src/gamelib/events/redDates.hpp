// The red dots that follow an event's schedule: each rises once when the event is shown and once when it has been
// settled, and stays until the player opens the event. They are kept for each role, across launches.
#pragma once

#include "rules/tables/rows/activeTimeRow.hpp"

namespace redDates {

inline std::string rankEventKey(int smallType)
{
    return std::to_string(1000 + smallType);
}
inline std::string crossRankEventKey(int smallType)
{
    return std::to_string(9000 + smallType);
}

/// Also saves the marks. One that does not exist is left alone.
void lower(std::string_view key);

} // namespace redDates

namespace gUI {

/// Brings the mark up to date, and says whether it is raised.
bool getRedDate(std::string_view key, const ActiveTimeDetail& schedule);

} // namespace gUI
