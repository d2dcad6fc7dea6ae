// The commands of the alliance's management: applicants, offices, its name and password, leaving it, each with its code
// and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace allianceAdmin {

constexpr WireCommand applicants{.code = "180200"};
constexpr WireCommand decide{.code = "180201", .request = "opType? requestUserID?", .answer = "aBase notice"};
constexpr WireCommand toggleFreeEntry{.code = "180202"};
constexpr WireCommand changeInfo{.code = "180203", .request = "declaration? notice? qq? vx?"};
constexpr WireCommand rename{.code = "180204", .request = "name?"};
constexpr WireCommand disband{.code = "180205"};
constexpr WireCommand candidates{.code = "180206", .answer = "aBase admins attach"};
constexpr WireCommand transfer{.code = "180207", .request = "goalUserID?"};
constexpr WireCommand verifyPassword{.code = "180208"};
constexpr WireCommand resetPassword{.code = "180209"};
constexpr WireCommand members{.code = "180300"};
constexpr WireCommand appoint{.code = "180301", .request = "goalUserID? position?"};
constexpr WireCommand expel{.code = "180302", .request = "goalUserID?"};
constexpr WireCommand quit{.code = "180303"};

} // namespace allianceAdmin
