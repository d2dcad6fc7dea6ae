// The commands of the household's collection, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace collection {

constexpr WireCommand enter{.code = "030200", .answer = "info"};
constexpr WireCommand collectOnce{.code = "030201", .request = "typeID", .answer = "info"};
constexpr WireCommand collectAll{.code = "030202"};

} // namespace collection
