// The enemy hunt, as both of its twins play it: each day a set of enemies and chests that a server's players hunt, or
// the players of a group of servers; search chances that meet them at random, enemies whose health every hunter
// shares, chests that the first opener wins, and what a hunter meets and leaves shared with his alliance or his group.
// What the twins differ in is a `HuntRules`.
#pragma once

#include "devserver/core/registry.hpp"
#include "devserver/features/dailyEvents.hpp"
#include "rules/enemyHunts.hpp"
#include "rules/eventPhase.hpp"
#include "rules/tables/rows/huntRows.hpp"
#include "rules/tables/rows/officeRow.hpp"

namespace server::enemyHunt {

using dailyEvents::Layout;

struct HuntRules {
    Layout layout = Layout::oneServer;
    eventPhase::PhaseOptions phases;
    const DemonNpcRow* (*npc)(const TableSet&, int npcID) = nullptr;
    const DemonKillAwardRow* (*killAward)(const TableSet&, int npcID) = nullptr;
    const DemonShopRow* (*offer)(const TableSet&, int buyID) = nullptr;
    const DemonExchangeRow* (*exchange)(const TableSet&, int exchangeID) = nullptr;
    int (*spanOf)(const OfficeRow&) = nullptr;
    /// Whose day the role hunts: its server's, or its group's.
    std::function<int(const Context&)> dayKey;
    /// The hunters of that day.
    std::function<std::vector<const Role*>(const Context&)> players;
    /// Whether the role takes part.
    std::function<bool(const Context&)> takesPart;
    /// With whom the role shares what it leaves: its alliance, or its group; 0 for nobody.
    std::function<int(const Context&)> sharerOf;
};

/// The role's part in one run of the event.
struct Hunter : dailyEvents::Seeker {
    /// What the last search met and the player has not yet fought, opened or left; 0 for nothing.
    int lastIndex = 0;
    /// The enemy of the fight that the player joined last.
    int fightIndex = 0;
};

Hunter& hunterOf(const Context& context, const HuntRules& rules);
const ActiveTimeDetail* scheduleOf(const Context& context, const HuntRules& rules);
/// Whether the event is over and its results are settled.
bool isSettled(const Context& context, const HuntRules& rules);
/// The places: roles and their scores, the best first.
std::vector<std::pair<const Role*, Amount>> personalRanking(const Context& context, const HuntRules& rules);
/// The role's place, from 1; 0 unranked.
int personalPlace(const Context& context, const HuntRules& rules);

/// The play of a twin: all of its commands but the rankings, the claims and the restore.
void registerCommands(Registry& registry, const HuntRules& rules, const enemyHunts::Commands& commands);
/// Frees a servant who has fought once for a second blow of the day.
void restoreSortie(Context& context, const HuntRules& rules, int servantID);

/// `NAMEMeet INDEX`, `NAMERival INDEX [DAMAGE]` and `NAMEShare INDEX`, for one twin.
void registerControls(Registry& registry, std::string_view prefix, const HuntRules& rules);

} // namespace server::enemyHunt

namespace server {
SAVED_TYPE(enemyHunt::Hunter, it.round, it.chanceDay, it.chances, it.chanceClock, it.score, it.points, it.lastIndex,
           it.fightIndex, it.claimed);
} // namespace server
