// The commands of the achievements, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace achievements {

constexpr WireCommand list{.code = "110100", .answer = "info"};
constexpr WireCommand claim{.code = "110101", .request = "achieveID index", .answer = "info"};

} // namespace achievements
