// The commands of the daily missions, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace missions {

constexpr WireCommand enter{.code = "070100", .answer = "active mission"};
constexpr WireCommand claimTask{.code = "070101", .request = "missionID", .answer = "info"};
constexpr WireCommand openChest{.code = "070102", .request = "goal", .answer = "info"};

} // namespace missions
