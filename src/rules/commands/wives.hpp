// The commands of the wives, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace wives {

constexpr WireCommand enter{.code = "060100", .answer = "energy info unLock wivies"};
constexpr WireCommand romance{.code = "060101", .request = "imageID wifeID", .answer = "child info"};
constexpr WireCommand giveGift{.code = "060102", .request = "oneClick propID wifeID", .answer = "info"};
constexpr WireCommand date{.code = "060103", .request = "imageID", .answer = "child energy"};
constexpr WireCommand restoreEnergy{.code = "060104", .request = "propID", .answer = "energy"};
constexpr WireCommand upSkill{.code = "060105", .request = "skillID wifeID"};
constexpr WireCommand dateAll{.code = "060106", .answer = "energy exp"};
constexpr WireCommand confer{.code = "060107", .request = "positionID wifeID", .answer = "info"};

} // namespace wives
