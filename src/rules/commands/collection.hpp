// The commands of collection: each code on the wire with the fields of its request and answer, which the client sends
// and the server registers.
#pragma once

#include "rules/command.hpp"

namespace collection {

constexpr WireCommand enter{.code = "030200", .answer = "info"};
constexpr WireCommand collectOnce{.code = "030201", .request = "typeID", .answer = "info"};
constexpr WireCommand collectAll{.code = "030202"};

} // namespace collection
