// The commands of the college, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace college {

constexpr WireCommand enter{.code = "040200", .answer = "info"};
constexpr WireCommand send{.code = "040201", .request = "seatID servantID"};
constexpr WireCommand addSeat{.code = "040202", .answer = "info"};
constexpr WireCommand collectOne{.code = "040203", .request = "seatID", .answer = "info reward"};
constexpr WireCommand collectAll{.code = "040204", .answer = "info"};
constexpr WireCommand sendAll{.code = "040205", .request = "servantList"};

} // namespace college
