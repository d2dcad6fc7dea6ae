// The commands of allianceShop: each code on the wire with the fields of its request and answer, which the client sends
// and the server registers.
#pragma once

#include "rules/command.hpp"

namespace allianceShop {

constexpr WireCommand build{.code = "180104", .request = "buildID?"};
constexpr WireCommand exchange{.code = "180400", .request = "exchangeID?", .answer = "aBase"};

} // namespace allianceShop
