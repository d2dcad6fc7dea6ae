// The commands of sevenDays: each code on the wire with the fields of its request and answer, which the client sends
// and the server registers.
#pragma once

#include "rules/command.hpp"

namespace sevenDays {

constexpr WireCommand claim{.code = "092200", .request = "days? officeLv? userID?", .answer = "reward"};

} // namespace sevenDays
