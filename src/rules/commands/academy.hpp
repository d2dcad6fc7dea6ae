// The commands of the academy's rooms, seats and research, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace academy {

constexpr WireCommand enter{.code = "210100", .answer = "config info teamInfo teamList teamNotice"};
constexpr WireCommand enterRoom{.code = "210101", .request = "teamID", .answer = "info teamInfo teamNotice"};
constexpr WireCommand sitDown{.code = "210102", .request = "seatID teamID"};
constexpr WireCommand robSeat{
    .code = "210103_N", .request = "enemyPropID? seatID? teamID? userID?", .answer = "info teamInfo teamNotice"};
constexpr WireCommand createRoom{.code = "210104"};
constexpr WireCommand research{.code = "210105", .answer = "info"};
constexpr WireCommand inquire{.code = "210106", .request = "userID?", .answer = "info"};
constexpr WireCommand protect{.code = "210107", .request = "seatID teamID"};

} // namespace academy
