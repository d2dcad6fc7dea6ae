// The commands of the elimination tribunal's lists and claims, each with its code and the fields of its request and
// answer.
#pragma once

#include "rules/command.hpp"

namespace eliminationTribunal {

constexpr WireCommand eliminated{
    .code = "090112_RC", .request = "areaID? areaType?", .answer = "gameOver md5 outRank outRankA"};
constexpr WireCommand claimPersonalReward{.code = "090113_RC", .request = "areaID? areaType? userID?"};
constexpr WireCommand claimServerReward{.code = "090114_RC", .request = "areaID? areaType? userID?"};

} // namespace eliminationTribunal
