// The commands of the alliances' war, its rounds and rewards, each with its code and the fields of its request and
// answer.
#pragma once

#include "rules/command.hpp"

namespace war {

constexpr WireCommand enter{.code = "010000_GC",
                            .request = "areaID? areaType? rankType? userID?",
                            .answer = "allianceRank info md5 myAllianceRank"};
constexpr WireCommand warPlaces{
    .code = "010003_GC", .request = "areaID? areaType? rankType? userID?", .answer = "myRank"};
constexpr WireCommand ranking{
    .code = "010004_GC", .request = "areaID? areaType? rankType? userID? warType?", .answer = "allianceRank"};
constexpr WireCommand admireList{
    .code = "010005_GC", .request = "areaID? areaType? rankType? userID?", .answer = "allianceList"};
constexpr WireCommand admire{.code = "010006_GC",
                             .request = "areaID? areaType? rankType? userID? worshipAllianceID? worshipAreaType?"};
constexpr WireCommand admirePoints{
    .code = "010007_GC", .request = "areaID? areaType? matchID? rankType? userID?", .answer = "info"};
constexpr WireCommand claimRankReward{
    .code = "010008_GC", .request = "areaID? areaType? rankType? userID? warType?", .answer = "reward"};
constexpr WireCommand claimRoundPoints{
    .code = "010009_GC", .request = "areaID? areaType? matchID? rankType? userID?", .answer = "info"};
constexpr WireCommand gameDetails{.code = "010010_GC",
                                  .request = "areaID? areaType? rankType? round? userID?",
                                  .answer = "allianceId allianceType detail"};
constexpr WireCommand fightList{
    .code = "010011_GC", .request = "areaID? areaType? rankType? userID?", .answer = "match"};
constexpr WireCommand playback{
    .code = "010012_GC", .request = "areaID? areaType? matchID? rankType? userID?", .answer = "send"};
constexpr WireCommand checkJoin{
    .code = "010013_GC", .request = "areaID? areaType? rankType? round? userID?", .answer = "send servant"};
constexpr WireCommand checkServant{.code = "010014_GC",
                                   .request = "areaID? areaType? force? forceAptitude? nickName? rankType? round? "
                                              "servantID? servantLV? servantSkinID? userID?"};
constexpr WireCommand usePlan{.code = "010015_GC",
                              .request = "areaID? areaType? force? forceAptitude? planId? rankType? round? servantID? "
                                         "servantLV? servantSkinID? userID?"};
constexpr WireCommand battleInfo{.code = "010016_GC",
                                 .request =
                                     "allianceAreaType? allianceId? areaID? areaType? rankType? userID? warType?",
                                 .answer = "info"};
constexpr WireCommand admireLog{
    .code = "010017_GC", .request = "areaID? areaType? rankType? userID?", .answer = "info"};
constexpr WireCommand exchangeEntry{
    .code = "200203", .request = "areaID? areaType? rankType? userID?", .answer = "exchange info"};
constexpr WireCommand exchange{
    .code = "200204", .request = "areaID? areaType? exchangeID? rankType? userID?", .answer = "info"};

} // namespace war
