// The commands of achievements: each code on the wire with the fields of its request and answer, which the client sends
// and the server registers.
#pragma once

#include "rules/command.hpp"

namespace achievements {

constexpr WireCommand list{.code = "110100", .answer = "info"};
constexpr WireCommand claim{.code = "110101", .request = "achieveID index", .answer = "info"};

} // namespace achievements
