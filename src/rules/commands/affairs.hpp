// The commands of affairs: each code on the wire with the fields of its request and answer, which the client sends
// and the server registers.
#pragma once

#include "rules/command.hpp"

namespace affairs {

constexpr WireCommand enter{.code = "030300", .answer = "affairs"};
constexpr WireCommand decide{.code = "030301", .request = "answerID", .answer = "affairs reward"};

} // namespace affairs
