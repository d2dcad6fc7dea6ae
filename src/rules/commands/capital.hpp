// The commands of the battlefield across servers, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace capital {

constexpr WireCommand enter{.code = "050001_GC",
                            .request = "areaID? areaType? userID?",
                            .answer = "additionaBase config map myHouse newNotice receive servantList time"};
constexpr WireCommand map{.code = "050002_GC",
                          .request = "areaID? areaType? houseID? houseLevel? houseType? userID?",
                          .answer = "map newNotice"};
constexpr WireCommand plunderResidence{
    .code = "050003_GC",
    .request = "areaID? areaType? enemyAreaType? enemyHonorID? enemyOfficeLV? enemyUserID? exp? honorID? houseColumn? "
               "houseID? houseLevel? houseRow? houseType? officeLV? userID?",
    .answer = "info pkStat"};
constexpr WireCommand catchUp{.code = "050005_GC", .request = "areaID? areaType? userID?"};
constexpr WireCommand getNotice{.code = "050006_GC", .request = "areaID? areaType? userID?"};
constexpr WireCommand useItem{
    .code = "050008_GC", .request = "areaID? areaType? num? propID? servantID? userID?", .answer = "info"};
constexpr WireCommand detail{
    .code = "050010_GC", .request = "areaID? areaType? houseID? houseLevel? houseType? userID?", .answer = "hold"};

} // namespace capital
