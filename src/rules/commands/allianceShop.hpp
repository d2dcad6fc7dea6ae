// The commands of the alliance's building and shop, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace allianceShop {

constexpr WireCommand build{.code = "180104", .request = "buildID?"};
constexpr WireCommand exchange{.code = "180400", .request = "exchangeID?", .answer = "aBase"};

} // namespace allianceShop
