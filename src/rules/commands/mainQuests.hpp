// The commands of the main quest, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace mainQuests {

constexpr WireCommand claim{.code = "070200", .answer = "mission"};

} // namespace mainQuests
