// The commands of the alliances' weekly battle, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace allianceFight {

constexpr WireCommand enter{
    .code = "040000_GC", .request = "allianceID? areaID? areaType? userID?", .answer = "info notice status welfare"};
constexpr WireCommand checkServant{
    .code = "040001_GC", .request = "areaID? areaType? servantID? userID?", .answer = "send servant"};
constexpr WireCommand usePlan{.code = "040002_GC", .request = "areaID? areaType? planID? servantID? userID?"};
constexpr WireCommand enterFight{
    .code = "040003_GC", .request = "allianceID? areaID? areaType? userID?", .answer = "info team"};
constexpr WireCommand getNotice{.code = "040004_GC", .request = "areaID? areaType? userID?"};
constexpr WireCommand playback{
    .code = "040005_GC",
    .request = "areaID? areaType? failAllianceID? failAreaType? userID? winAllianceID? winAreaType?"};
constexpr WireCommand personAward{.code = "181201"};
constexpr WireCommand getAward{.code = "181202", .request = "receiveType?"};
constexpr WireCommand checkJoin{.code = "181203", .answer = "send servant"};

} // namespace allianceFight
