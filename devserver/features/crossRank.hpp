// The standings of the cross-server contests, for the contests that have commands of their own.
#pragma once

#include "devserver/core/context.hpp"

namespace server::crossRank {

/// Whoever holds it takes part in the contests; it is not used up.
constexpr int passItem = 760;

/// [server, score] rows of the contest, the best first: the scoreboard that its answers carry.
Value scoreboard(const Context& context, int activeType);

} // namespace server::crossRank
