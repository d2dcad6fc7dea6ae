// Whether an award for reaching a goal may be claimed, as its screen shows it and the server grants it: once the
// progress reaches the goal, and once only.
#pragma once

#include "util/value.hpp"

namespace claims {

enum class State { unmet, ready, claimed };

/// A claimed award stays claimed; otherwise it is ready once `progress` reaches `goal`.
State stateOf(Amount progress, Amount goal, bool isClaimed);

} // namespace claims
