// The commands of the bag, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace bag {

constexpr WireCommand synthesise{.code = "050101", .request = "mixID mixTimes mixType", .answer = "info"};
constexpr WireCommand enter{.code = "050102", .answer = "decl mix"};
constexpr WireCommand editDeclaration{.code = "050103", .request = "attach propID"};

} // namespace bag
