// The commands of the battlefield across servers, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"
#include "rules/commands/crossServer.hpp"

namespace capital {

using commandFields::crossServerGroupFields;

// The codes of this group are shared with capitalPoints, which holds 050004_GC, 050007_GC and
// 050009_GC; look there too before giving a new command a number.
constexpr WireCommand enter{.code = "050001_GC",
                            .request = commandFields::joined<crossServerGroupFields>,
                            .answer = "additionaBase config map myHouse newNotice receive servantList time"};
constexpr WireCommand map{.code = "050002_GC",
                          .request = commandFields::joined<crossServerGroupFields, "houseID? houseLevel? houseType?">,
                          .answer = "map newNotice"};
// The compiler glues the two adjacent literals into one, so the space after "honorID?" is needed:
// without it the list would hold the single word "honorID?houseColumn?".
constexpr WireCommand plunderResidence{
    .code = "050003_GC",
    .request = commandFields::joined<crossServerGroupFields,
                                     "enemyAreaType? enemyHonorID? enemyOfficeLV? enemyUserID? exp? honorID? "
                                     "houseColumn? houseID? houseLevel? houseRow? houseType? officeLV?">,
    .answer = "info pkStat"};
// Another catchUp stands in capitalPoints, with code 050007_GC and an extra isAsyn? field, so keep
// the namespace in the name where both headers are used.
constexpr WireCommand catchUp{.code = "050005_GC", .request = commandFields::joined<crossServerGroupFields>};
constexpr WireCommand getNotice{.code = "050006_GC", .request = commandFields::joined<crossServerGroupFields>};
constexpr WireCommand useItem{.code = "050008_GC",
                              .request = commandFields::joined<crossServerGroupFields, "num? propID? servantID?">,
                              .answer = "info"};
// Sends the same fields as map; only the code and the answer, hold instead of map and newNotice,
// tell them apart.
constexpr WireCommand detail{.code = "050010_GC",
                             .request =
                                 commandFields::joined<crossServerGroupFields, "houseID? houseLevel? houseType?">,
                             .answer = "hold"};

} // namespace capital
