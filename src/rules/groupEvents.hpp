// What the events that a server's players, or the players of a group of servers, fight together have in common on
// both sides: the ids of their enemies and chests, and the commands that each twin of such an event names its own way.
#pragma once

#include "rules/commands/groupEvents.hpp"

#include <string_view>

namespace groupEvents {

/// The enemies' ids: the boss, whose health shows in percent, then the others; the chests after them.
constexpr int bossID = 1;
constexpr int firstChestID = 8;
constexpr int lastChestID = 10;
constexpr bool isChest(int npcID)
{
    return npcID >= firstChestID && npcID <= lastChestID;
}

/// The commands of one twin that every such event has; an event's own add to them.
struct Commands {
    /// The entry, after "200200" across servers.
    std::string_view enter;
    std::string_view shop, exchange, buy, buyChance, chest, join, blow, ranking, awardList;
    /// The claims of the personal board and of the second one. One command may claim both: across servers the
    /// group's, which goes to the player's own server; on one server where the request names the board.
    std::string_view personalClaim, secondClaim;
    /// Across servers the event's own; on one server the shared restore, with the event's sortie.
    std::string_view restore;
};

} // namespace groupEvents
