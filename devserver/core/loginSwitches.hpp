// The switches of the login answer's `keys`, each of which opens a feature of the client.
#pragma once

#include "util/value.hpp"

#include <set>

namespace server {

/// The offices that open the town outings, the timed events, alliances, the cabinet and the battlefield.
namespace office {
constexpr int outings = 3;
/// The enemy hunt, the tomb excavation, the horse race, the arenas and their twins between servers.
constexpr int events = 5;
/// The contests of alliances between servers: the elimination tribunal and the war.
constexpr int alliance = 6;
constexpr int cabinet = 8;
/// Also the squad contests of its institutes.
constexpr int battlefield = 9;
} // namespace office

bool isLoginSwitch(std::string_view name);

/// The switches that are on by default, with those that features have `opened`; `forced` overrides both. A player
/// below the office of an event that he cannot yet take part in gets its switch off, and so no icon of it.
Value loginKeys(const std::set<std::string>& opened, const std::map<std::string, bool>& forced, int officeLV);
/// One of those switches, as `loginKeys` gives it. Throws for a name that is none.
bool isSwitchOn(std::string_view name, const std::set<std::string>& opened, const std::map<std::string, bool>& forced,
                int officeLV);

} // namespace server
