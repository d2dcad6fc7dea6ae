// The commands of the limited goals, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace limitedGoals {

constexpr WireCommand enter{.code = "090500", .request = "guid?", .answer = "info"};
constexpr WireCommand ranking{.code = "090501", .request = "limitType guid?", .answer = "info rank"};
constexpr WireCommand claim{.code = "090502", .request = "goal limitType guid?", .answer = "reward"};

} // namespace limitedGoals
