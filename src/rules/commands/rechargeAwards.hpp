// The commands of the recharge awards, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace rechargeAwards {

constexpr WireCommand enter{.code = "090001", .answer = "day info totalCharge"};
constexpr WireCommand claimDaily{.code = "090801", .request = "rmb", .answer = "reward"};
constexpr WireCommand claimRebate{.code = "090901", .request = "rmb", .answer = "reward"};
constexpr WireCommand claimDays{.code = "091400", .request = "day", .answer = "reward"};

} // namespace rechargeAwards
