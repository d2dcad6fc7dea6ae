// The commands of the seven days, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace sevenDays {

constexpr WireCommand claim{.code = "092200", .request = "days? officeLv? userID?", .answer = "reward"};

} // namespace sevenDays
