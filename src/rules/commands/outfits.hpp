// The commands of the outfits, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace outfits {

constexpr WireCommand dress{.code = "050201", .request = "goalID skinID skinType"};
constexpr WireCommand upgrade{.code = "050202", .request = "skinIndex"};
constexpr WireCommand employ{.code = "050203", .request = "skinIndex"};

} // namespace outfits
