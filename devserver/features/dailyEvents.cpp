#include "devserver/features/dailyEvents.hpp"

#include "devserver/core/refusal.hpp"
#include "devserver/core/registry.hpp"

#include <algorithm>

namespace server::dailyEvents {
const ActiveTimeDetail& runningSchedule(const ActiveTimeDetail* schedule, const Refusals& refusals)
{
    refuseUnless(schedule != nullptr, refusals.over);
    return *schedule;
}

void requirePlaying(const Context& context, const ActiveTimeDetail* schedule, const eventPhase::PhaseOptions& phases,
                    const std::function<bool(const Context&)>& takesPart, const Refusals& refusals)
{
    const ActiveTimeDetail& running = runningSchedule(schedule, refusals);
    if (refusals.isPartFirst)
        refuseUnless(takesPart(context), refusals.outsider);
    refuseUnless(eventPhase::getTimeStatus(running, context.now(), phases).state == eventPhase::Daily::inHours,
                 refusals.over);
    if (!refusals.isPartFirst)
        refuseUnless(takesPart(context), refusals.outsider);
}

Value damageRows(const Context& context, bool isCross, const std::map<int, Amount>& damage)
{
    std::vector<std::pair<int, Amount>> rows(damage.begin(), damage.end());
    std::ranges::stable_sort(rows, std::greater{}, &std::pair<int, Amount>::second);
    return Value::listOf(rows, [&](const std::pair<int, Amount>& entry) {
        const Role& player = required(context.findPlayer(entry.first));
        if (isCross)
            return Value::list(player.areaType, player.nickName, 0, entry.second, player.userID);
        return Value::list(player.nickName, 0, entry.second, player.userID, player.honorID);
    });
}

} // namespace server::dailyEvents

namespace server {

/// The events register their own commands over these.
void registerDailyEvents(Registry& /*registry*/) {}

} // namespace server
