// The servers of the route list as the player sees them: pages, states, and those entered lately.
#pragma once

#include "data/routeData.hpp"
#include "engine/geometry.hpp"

namespace entry {

constexpr int serversPerPage = 10;

struct StateLook {
    std::string_view label;
    Color color;
};
/// Of the server's own state, or else the route's general one.
StateLook lookOf(const AreaEntry& server);

/// The account's recent servers, newest first.
std::vector<int> getGuidEquireData();
/// Puts a server at their head, and saves them.
void getReserveThreeLg(const AreaEntry& server);

/// The server last entered or chosen; else the account's most recent one; else null.
const AreaEntry* getLastLogin();
/// The server that the start button would enter; null only for an empty list.
const AreaEntry* shownServer();

} // namespace entry
