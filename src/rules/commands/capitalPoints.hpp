// The commands of the battlefield's strongholds and their points, each with its code and the fields of its request and
// answer.
#pragma once

#include "rules/command.hpp"

namespace capitalPoints {

constexpr WireCommand dispatch{.code = "050004_GC",
                               .request = "additional? areaID? areaType? enemyAreaType? enemyUserID? houseColumn? "
                                          "houseID? houseLevel? houseRow? houseType? servantIDStr? userID?",
                               .answer = "Info Reward pkStat"};
constexpr WireCommand catchUp{.code = "050007_GC", .request = "areaID? areaType? isAsyn? userID?", .answer = "info"};
constexpr WireCommand collect{
    .code = "050009_GC", .request = "HouseID? HouseLV? HouseType? areaID? areaType? teamID? userID?", .answer = "info"};

} // namespace capitalPoints
