/*
 * Refuses an event action when no schedule runs, when the moment lies outside its hours or when
 * the role takes no part. `requirePlaying` goes through `runningSchedule` first because the hours
 * are read from the schedule, and the refusals all pass through one helper that files them under
 * `Stat::eventRefused`.
 */
#include "devserver/features/dailyGate.hpp"

#include "devserver/core/refusal.hpp"
#include "devserver/core/registry.hpp"

namespace server::dailyGate {
namespace {

void refuseUnless(bool condition, std::string_view message)
{
    if (!condition)
        refuse(message, Stat::eventRefused);
}

} // namespace

const ActiveTimeDetail& runningSchedule(const ActiveTimeDetail* schedule, const Refusals& refusals)
{
    refuseUnless(schedule != nullptr, refusals.over);
    return *schedule;
}

void requirePlaying(const Context& context, const ActiveTimeDetail* schedule, const eventPhase::PhaseOptions& phases,
                    const std::function<bool(const Context&)>& takesPart, const Refusals& refusals)
{
    const ActiveTimeDetail& running = runningSchedule(schedule, refusals);
    // Decides which message a role sees that fails both checks: its part comes first here, or last
    // below.
    if (refusals.isPartFirst)
        refuseUnless(takesPart(context), refusals.outsider);
    refuseUnless(eventPhase::getTimeStatus(running, context.now(), phases).state == eventPhase::Daily::inHours,
                 refusals.over);
    if (!refusals.isPartFirst)
        refuseUnless(takesPart(context), refusals.outsider);
}

} // namespace server::dailyGate

namespace server {

/// The gate answers no command of its own.
void registerDailyGate(Registry& /*registry*/) {}

} // namespace server
