// What the digging and hunting events share on the server: what they ask before a dig, a search or a blow (a running
// schedule, today's hours and the role's part, with each event's own refusals and order), and the damage ranking of an
// enemy whose health the players share.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/eventPhase.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"

#include <functional>
#include <map>
#include <string_view>

namespace server::dailyEvents {

struct Refusals {
    /// Without a running schedule, or outside today's hours.
    std::string_view over = "Событие завершено";
    /// To a role that does not take part.
    std::string_view outsider;
    /// Whether the role's part is asked before the hours.
    bool isPartFirst = false;
};

/// The running schedule; refuses with `over` without one.
const ActiveTimeDetail& runningSchedule(const ActiveTimeDetail* schedule, const Refusals& refusals);

/// Refuses unless the schedule runs, it is within today's hours and the role takes part.
void requirePlaying(const Context& context, const ActiveTimeDetail* schedule, const eventPhase::PhaseOptions& phases,
                    const std::function<bool(const Context&)>& takesPart, const Refusals& refusals);

/// The players who have struck an enemy, the most damage first; across servers a row names the player's server.
Value damageRows(const Context& context, bool isCross, const std::map<int, Amount>& damage);

} // namespace server::dailyEvents
