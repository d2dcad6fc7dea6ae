// The tribunal's points, which the cross-server hub also ranks, and the arenas in which they are won.
#pragma once

#include "devserver/core/context.hpp"

namespace server::tribunal {

/// The server's own tribunal; a contest between servers is its activity type.
constexpr int serverArena = 0;

/// A player's points in an arena; a contest's count only for its present round.
Amount pointsOf(const Context& context, const Role& player, int arena);

} // namespace server::tribunal
