// The commands of outfits: each code on the wire with the fields of its request and answer, which the client sends
// and the server registers.
#pragma once

#include "rules/command.hpp"

namespace outfits {

constexpr WireCommand dress{.code = "050201", .request = "goalID skinID skinType"};
constexpr WireCommand upgrade{.code = "050202", .request = "skinIndex"};
constexpr WireCommand employ{.code = "050203", .request = "skinIndex"};

} // namespace outfits
