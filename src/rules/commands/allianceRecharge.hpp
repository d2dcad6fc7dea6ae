// The commands of allianceRecharge: each code on the wire with the fields of its request and answer, which the client
// sends and the server registers.
#pragma once

#include "rules/command.hpp"

namespace allianceRecharge {

constexpr WireCommand state{.code = "181000", .answer = "info rank receiveInfo"};
constexpr WireCommand claim{.code = "181001", .request = "levelID"};
constexpr WireCommand receivers{.code = "181003", .request = "levelID", .answer = "info receive"};

} // namespace allianceRecharge
