// The commands of the prison, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace prison {

constexpr WireCommand enter{.code = "100200", .answer = "info"};
constexpr WireCommand punish{.code = "100201", .request = "prisonerID?", .answer = "info"};
constexpr WireCommand punishAtOnce{.code = "100202", .request = "prisonerID?", .answer = "info"};

} // namespace prison
