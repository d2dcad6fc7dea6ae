// The commands of the outfit hall, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace outfitHall {

constexpr WireCommand enter{.code = "200400", .request = "rankType", .answer = "info skinUpdateTime skins"};
constexpr WireCommand ranking{.code = "200401", .request = "rankType skinID", .answer = "info"};

} // namespace outfitHall
