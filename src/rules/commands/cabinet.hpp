// The commands of the cabinet, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace cabinet {

constexpr WireCommand enter{.code = "230100", .answer = "info time"};
constexpr WireCommand join{.code = "230101", .request = "eventID", .answer = "info myServants seats"};
constexpr WireCommand dispatch{.code = "230102", .request = "eventID? seatID? servantIDStr?", .answer = "info seats"};
constexpr WireCommand ranking{.code = "230103", .request = "eventID", .answer = "info rankInfo"};
constexpr WireCommand claim{.code = "230104", .request = "eventID", .answer = "info"};

} // namespace cabinet
