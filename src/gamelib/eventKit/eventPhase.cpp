/*
 * Works out where a timed event stands anew at each question, from the event's row in the server
 * tables, the game clock and the event's options. The time rules themselves are the free functions
 * of the namespace `eventPhase`; the methods here find the row, read the clock and pass both on. A
 * missing row is answered here, before those rules are asked, except in `getIsOpen`, which hands
 * over the group's rows instead of one.
 */
#include "gamelib/eventKit/eventPhase.hpp"

#include "data/serverData.hpp"
#include "model/timelib.hpp"

namespace eventKit {
namespace {

const ActiveTimeRow* groupOf(const eventPhase::PhaseOptions& options)
{
    return serverData().tables().find<ActiveTimeRow>(options.group);
}

} // namespace

std::optional<ActiveTimeDetail> EventPhase::schedule() const
{
    // The row is copied out, so the answer does not point into tables that may be reloaded.
    const ActiveTimeDetail* row = eventPhase::scheduleOf(groupOf(options), options);
    return row ? std::optional(*row) : std::nullopt;
}

eventPhase::Status<eventPhase::Daily> EventPhase::getTimeStatus() const
{
    const auto row = schedule();
    return row ? eventPhase::getTimeStatus(*row, timelib::getCurTime(), options)
               : eventPhase::Status<eventPhase::Daily>{eventPhase::Daily::over, 0};
}

eventPhase::Status<eventPhase::Forming> EventPhase::getTimeStatus2() const
{
    const auto row = schedule();
    return row ? eventPhase::getTimeStatus2(*row, timelib::getCurTime(), options)
               : eventPhase::Status<eventPhase::Forming>{eventPhase::Forming::over, 0};
}

bool EventPhase::getComputetime() const
{
    const auto row = schedule();
    return row && eventPhase::getComputetime(*row, timelib::getCurTime());
}

std::optional<std::string> EventPhase::getNowActivityState() const
{
    // The forming status decides here, not the daily one. A missing schedule also reads as over,
    // so it gives the toast too.
    if (getTimeStatus2().state == eventPhase::Forming::over)
        return std::string(eventOverText);
    return std::nullopt;
}

bool EventPhase::getIsOpen() const
{
    return eventPhase::getIsOpen(eventPhase::rowsOf(groupOf(options)), timelib::getCurTime(), options);
}

std::optional<Seconds> EventPhase::nextChange() const
{
    const auto row = schedule();
    return row ? eventPhase::nextChange(*row, timelib::getCurTime(), options) : std::nullopt;
}

} // namespace eventKit
