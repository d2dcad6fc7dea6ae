// The commands of the recruiting, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace recruiting {

constexpr WireCommand recruit{.code = "090600", .request = "recruitType servantID"};

} // namespace recruiting
