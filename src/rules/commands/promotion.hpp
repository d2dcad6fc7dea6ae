// The commands of promotion: each code on the wire with the fields of its request and answer, which the client sends
// and the server registers.
#pragma once

#include "rules/command.hpp"

namespace promotion {

constexpr WireCommand promote{.code = "030400", .answer = "info"};

} // namespace promotion
