// The commands of the alliance's recharge gifts, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace allianceRecharge {

constexpr WireCommand state{.code = "181000", .answer = "info rank receiveInfo"};
constexpr WireCommand claim{.code = "181001", .request = "levelID"};
constexpr WireCommand receivers{.code = "181003", .request = "levelID", .answer = "info receive"};

} // namespace allianceRecharge
