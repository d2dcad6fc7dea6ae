// The commands of the elimination tribunal's lists and claims, each with its code and the fields of its request and
// answer.
#pragma once

#include "rules/command.hpp"
#include "rules/commands/crossServer.hpp"

namespace eliminationTribunal {

using commandFields::crossServerArea;
using commandFields::crossServerGroupFields;

constexpr WireCommand eliminated{
    .code = "090112_RC", .request = commandFields::joined<crossServerArea>, .answer = "gameOver md5 outRank outRankA"};
constexpr WireCommand claimPersonalReward{.code = "090113_RC",
                                          .request = commandFields::joined<crossServerGroupFields>};
constexpr WireCommand claimServerReward{.code = "090114_RC", .request = commandFields::joined<crossServerGroupFields>};

} // namespace eliminationTribunal
