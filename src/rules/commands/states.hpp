// The commands of the states, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace states {

constexpr WireCommand found{.code = "020000_GC",
                            .request = "areaID? areaType? countryID? countryName? declaration? pwd? userID?"};
constexpr WireCommand changeState{.code = "020001_GC",
                                  .request = "areaID? areaType? changeID? countryID? matchID? nickName? userID?",
                                  .answer = "info"};
constexpr WireCommand court{.code = "020002_GC", .request = "areaID? areaType? countryID? userID?", .answer = "info"};
constexpr WireCommand countryInfo{
    .code = "020003_GC", .request = "areaID? areaType? countryID? userID?", .answer = "info"};
constexpr WireCommand rename{
    .code = "020004_GC", .request = "areaID? areaType? countryID? countryName? userID?", .answer = "info"};
constexpr WireCommand redeclare{.code = "020005_GC", .request = "areaID? areaType? countryID? declaration? userID?"};
constexpr WireCommand bonusLevels{
    .code = "020006_GC", .request = "areaID? areaType? countryID? userID?", .answer = "info"};
constexpr WireCommand raiseBonus{
    .code = "020007_GC", .request = "areaID? areaType? countryID? userID? welfareType?", .answer = "info"};
constexpr WireCommand dissolve{.code = "020008_GC", .request = "areaID? areaType? countryID? pwd? userID?"};
constexpr WireCommand edictResults{
    .code = "020009_GC", .request = "areaID? areaType? countryID? eventType? lastTime? userID?", .answer = "info"};
constexpr WireCommand decide{.code = "020010_GC",
                             .request = "areaID? areaType? countryID? eventType? handleType? userID?"};
constexpr WireCommand issue{
    .code = "020011_GC", .request = "areaID? areaType? countryID? eventTxt? eventType? num? userID?", .answer = "info"};
constexpr WireCommand answerEdict{.code = "020012_GC",
                                  .request = "areaID? areaType? countryID? eventType? handleType? nickName? userID?",
                                  .answer = "info"};
constexpr WireCommand awayResults{
    .code = "020013_GC", .request = "areaID? areaType? countryID? pageNum? userID?", .answer = "info"};
constexpr WireCommand members{.code = "020014_GC", .request = "areaID? areaType? countryID? userID?", .answer = "info"};
constexpr WireCommand notices{.code = "020015_GC", .request = "areaID? areaType? countryID? userID?", .answer = "info"};
constexpr WireCommand stateList{.code = "250100", .answer = "info myInfo"};
constexpr WireCommand lookAffair{.code = "250101", .request = "countryID? isAsyn?", .answer = "info"};
constexpr WireCommand manifestos{.code = "250102", .answer = "info"};

} // namespace states
