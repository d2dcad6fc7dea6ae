// The commands of the shop, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace shop {

constexpr WireCommand enter{.code = "090100", .answer = "favour one two"};
constexpr WireCommand buySingle{.code = "090101", .request = "giftID?", .answer = "info"};
constexpr WireCommand buyPackage{.code = "090102", .request = "giftID?", .answer = "info"};

} // namespace shop
