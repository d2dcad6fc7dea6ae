// The tomb excavation, as both of its twins play it: one grid of floors that a server's players dig, or the players
// of a group of servers; enemies whose health they share, chests that the first opener wins, the chances, the shop
// with the strengthening sign, the rankings and the claims. What the twins differ in is a `TombRules`.
#pragma once

#include "devserver/core/registry.hpp"
#include "devserver/features/dailyEvents.hpp"
#include "rules/eventPhase.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/rows/tombRows.hpp"
#include "rules/tombs.hpp"

namespace server::tomb {

using dailyEvents::Layout;

struct TombRules {
    Layout layout = Layout::oneServer;
    eventPhase::PhaseOptions phases;
    /// The enemies and chests, the shop and the exchange.
    const TombNpc* (*npc)(const TableSet&, int npcID) = nullptr;
    std::vector<eventShop::Offer> (*offers)(const TableSet&) = nullptr;
    std::vector<eventShop::Exchange> (*exchanges)(const TableSet&) = nullptr;
    /// The span after which a chance comes back, from the office.
    int (*spanOf)(const OfficeRow&) = nullptr;
    /// Whose grid the role digs: its server's, or its group's.
    std::function<int(const Context&)> gridKey;
    /// The players who meet in the grid.
    std::function<std::vector<const Role*>(const Context&)> players;
    /// Whether the role takes part.
    std::function<bool(const Context&)> takesPart;
    /// The state's bonus levels that the twin's blows count; none across servers, where no bonus counts.
    std::function<Value(const Context&)> welfareOf;
};

/// One plot, once dug.
struct Plot {
    int npcID = 0;
    /// Who killed its enemy or opened its chest; 0 while nobody has.
    int beatID = 0;
    std::string beatName;
    int beatServer = 0;
    Amount health = 0;
    /// By user id.
    std::map<int, Amount> damage;

    SAVED(npcID, beatID, beatName, beatServer, health, damage)
};

/// One round of one grid.
struct Grid {
    Seconds round = 0;
    /// By `keyOf(x, y)`.
    std::map<int, Plot> plots;
    /// The digs that the simulated players have made so far.
    int simulatedDigs = 0;

    SAVED(round, plots, simulatedDigs)
};

/// The role's part in one round.
struct Digger : dailyEvents::Seeker {
    /// The state's bonus levels as the client last learnt them, written out.
    std::string welfareSeen;
};

/// What a day of the tomb counts: chances and signs bought, the servants' sorties.
struct DiggerDay {
    int chancesBought = 0;
    int signs = 0;
    std::map<int, int> bought;
    std::map<int, int> exchanged;
    std::map<int, int> timesUsed;
    std::set<int> restored;

    SAVED(chancesBought, signs, bought, exchanged, timesUsed, restored)
};

/// The grid's depth, and the chances of a day and their base price.
constexpr int floors = 300;
constexpr Amount chanceBasePrice = 20;
int dailyChances(int officeLV);

constexpr int keyOf(int x, int y)
{
    return y * 1000 + x;
}

/// Sends the commands the twins play alike to their handlers; their rankings, claims and restores are their own.
void registerCommands(Registry& registry, const TombRules& rules, const tombs::Commands& commands);
/// Frees a servant used once today, for the restore order paid.
void restoreOrdered(Request& request);

/// The present schedule; null without one.
const ActiveTimeDetail* scheduleOf(const Context& context, const TombRules& rules);
Grid& gridOf(const Context& context, const TombRules& rules);
Digger& diggerOf(const Context& context, const TombRules& rules);

/// A simulated player of the grid acts there: digs the plot, opens its chest, or strikes its enemy by `damage`.
void actAsRival(Context& context, const TombRules& rules, int x, int y, Amount damage);
/// The places: roles and their scores, the best first.
std::vector<std::pair<const Role*, Amount>> personalRanking(const Context& context, const TombRules& rules);
/// The grid's entry answer's `info`.
Value entryInfo(const Context& context, const TombRules& rules);
Value pollTable();
/// Frees a servant used once for a second blow of the day.
void restoreSortie(Request& request, int servantID);

/// A purchase from a shop whose first row is the strengthening sign (the tombs' and the hunt's): the sign's price grows
/// with each one in force, and it adds to `signs` instead of the holdings; every row's purchase counts in `bought`.
Value buyFromSignShop(Request& request, const eventShop::Offer& offer, int& signs, std::map<int, int>& bought);
/// `tombRival X Y [DAMAGE]`, for both twins.
void registerRivalControl(Registry& registry, std::string_view name, const TombRules& rules);

} // namespace server::tomb

namespace server {
SAVED_TYPE(tomb::Digger, it.round, it.chanceDay, it.chances, it.chanceClock, it.score, it.points, it.claimed,
           it.welfareSeen);
} // namespace server
