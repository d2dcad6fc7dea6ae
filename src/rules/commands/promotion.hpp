// The commands of the player's promotion, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace promotion {

constexpr WireCommand promote{.code = "030400", .answer = "info"};

} // namespace promotion
