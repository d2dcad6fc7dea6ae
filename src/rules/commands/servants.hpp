// The commands of the servants, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace servants {

constexpr WireCommand enter{.code = "040100", .answer = "servant"};
constexpr WireCommand buyOneLevel{.code = "040101", .request = "servantID?", .answer = "info"};
constexpr WireCommand raiseBookByChance{.code = "040102", .request = "bookID? propID? servantID?", .answer = "info"};
constexpr WireCommand raiseBookByExp{.code = "040103", .request = "bookID? servantID?", .answer = "info"};
constexpr WireCommand promote{.code = "040104", .request = "servantID", .answer = "reward"};
constexpr WireCommand raiseSkill{.code = "040105", .request = "servantID skillType"};
constexpr WireCommand buyHaloLevel{.code = "040106", .request = "haloID servantID"};
constexpr WireCommand raiseBookByScripture{.code = "040107", .request = "bookID? propID? servantID?"};
constexpr WireCommand buyTenLevels{.code = "040108", .request = "servantID?", .answer = "info"};

} // namespace servants
