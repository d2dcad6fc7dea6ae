// The commands of the heirs, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace heirs {

constexpr WireCommand changeName{.code = "150101", .request = "childID nickName", .answer = "info"};
constexpr WireCommand trainOne{.code = "150102", .request = "childID", .answer = "child"};
constexpr WireCommand takeExam{.code = "150103", .request = "childID imageID?"};
constexpr WireCommand buySeat{.code = "150104", .answer = "info"};
constexpr WireCommand restoreOne{.code = "150105", .request = "childID propID", .answer = "child"};
constexpr WireCommand trainAll{.code = "150106", .answer = "child miracle"};
constexpr WireCommand restoreAll{.code = "150107", .request = "propID", .answer = "child props"};

} // namespace heirs
