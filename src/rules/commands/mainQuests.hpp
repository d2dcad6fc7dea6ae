// The commands of mainQuests: each code on the wire with the fields of its request and answer, which the client sends
// and the server registers.
#pragma once

#include "rules/command.hpp"

namespace mainQuests {

constexpr WireCommand claim{.code = "070200", .answer = "mission"};

} // namespace mainQuests
