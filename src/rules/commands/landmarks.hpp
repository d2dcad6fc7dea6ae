// The commands of the alliance's landmarks, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace landmarks {

constexpr WireCommand enter{.code = "181100", .answer = "info servant"};
constexpr WireCommand build{.code = "181102", .request = "allianceID? placeID? servantID?", .answer = "info"};
constexpr WireCommand contributions{.code = "181103", .request = "placeID?", .answer = "info kill"};
constexpr WireCommand claim{.code = "181104", .request = "placeID?", .answer = "rState"};

} // namespace landmarks
