// The commands of the special funds, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace funds {

constexpr WireCommand listBought{.code = "091500", .answer = "info"};
constexpr WireCommand buyFund{.code = "091501", .request = "founID", .answer = "info"};
constexpr WireCommand claimPayment{.code = "091502", .request = "founID", .answer = "info"};

} // namespace funds
