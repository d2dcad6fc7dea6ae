// The commands of the affairs of state, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace affairs {

constexpr WireCommand enter{.code = "030300", .answer = "affairs"};
constexpr WireCommand decide{.code = "030301", .request = "answerID", .answer = "affairs reward"};

} // namespace affairs
