// The commands of the battlefield's strongholds and their points, each with its code and the fields of its request and
// answer.
#pragma once

#include "rules/command.hpp"
#include "rules/commands/crossServer.hpp"

namespace capitalPoints {

using commandFields::crossServerGroupFields;

constexpr WireCommand dispatch{
    .code = "050004_GC",
    .request = commandFields::joined<
        crossServerGroupFields,
        "additional? enemyAreaType? enemyUserID? houseColumn? houseID? houseLevel? houseRow? houseType? servantIDStr?">,
    .answer = "Info Reward pkStat"};
constexpr WireCommand catchUp{
    .code = "050007_GC", .request = commandFields::joined<crossServerGroupFields, "isAsyn?">, .answer = "info"};
constexpr WireCommand collect{.code = "050009_GC",
                              .request =
                                  commandFields::joined<crossServerGroupFields, "HouseID? HouseLV? HouseType? teamID?">,
                              .answer = "info"};

} // namespace capitalPoints
