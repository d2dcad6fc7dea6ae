// The commands of the alliances' war, its rounds and rewards, each with its code and the fields of its request and
// answer.
#pragma once

#include "rules/command.hpp"
#include "rules/commands/crossServer.hpp"

namespace war {

using commandFields::crossServerFields;

// `joined` is given the shared fields alone here, as in `warPlaces`, `admireList`, `fightList`,
// `admireLog` and `exchangeEntry`, which add no field of their own.
constexpr WireCommand enter{.code = "010000_GC",
                            .request = commandFields::joined<crossServerFields>,
                            .answer = "allianceRank info md5 myAllianceRank"};
constexpr WireCommand warPlaces{
    .code = "010003_GC", .request = commandFields::joined<crossServerFields>, .answer = "myRank"};
// `warType` selects the ranking, and `claimRankReward` sends the same field to say which ranking's
// reward is claimed.
constexpr WireCommand ranking{
    .code = "010004_GC", .request = commandFields::joined<crossServerFields, "warType?">, .answer = "allianceRank"};
constexpr WireCommand admireList{
    .code = "010005_GC", .request = commandFields::joined<crossServerFields>, .answer = "allianceList"};
// The alliance is named by its ID together with an area type. The field is spelled
// `worshipAllianceID` here but `allianceId` in `battleInfo`, so the names cannot be copied from
// one to the other.
constexpr WireCommand admire{
    .code = "010006_GC", .request = commandFields::joined<crossServerFields, "worshipAllianceID? worshipAreaType?">};
// Has the same request and answer as `claimRoundPoints`; only the code tells them apart.
constexpr WireCommand admirePoints{
    .code = "010007_GC", .request = commandFields::joined<crossServerFields, "matchID?">, .answer = "info"};
constexpr WireCommand claimRankReward{
    .code = "010008_GC", .request = commandFields::joined<crossServerFields, "warType?">, .answer = "reward"};
// Despite the name it is keyed by `matchID`, not by the `round` that `gameDetails` and `checkJoin`
// send.
constexpr WireCommand claimRoundPoints{
    .code = "010009_GC", .request = commandFields::joined<crossServerFields, "matchID?">, .answer = "info"};
constexpr WireCommand gameDetails{.code = "010010_GC",
                                  .request = commandFields::joined<crossServerFields, "round?">,
                                  .answer = "allianceId allianceType detail"};
constexpr WireCommand fightList{
    .code = "010011_GC", .request = commandFields::joined<crossServerFields>, .answer = "match"};
// Its answer field is `send`, which `checkJoin` also uses beside `servant`.
constexpr WireCommand playback{
    .code = "010012_GC", .request = commandFields::joined<crossServerFields, "matchID?">, .answer = "send"};
constexpr WireCommand checkJoin{
    .code = "010013_GC", .request = commandFields::joined<crossServerFields, "round?">, .answer = "send servant"};
// Shares six of its own fields with `usePlan`: `force`, `forceAptitude`, `round` and the three of
// the servant. This one adds `nickName`, the other `planId`. A change to how a servant is
// described has to reach both strings.
constexpr WireCommand checkServant{
    .code = "010014_GC",
    .request = commandFields::joined<crossServerFields,
                                     "force? forceAptitude? nickName? round? servantID? servantLV? servantSkinID?">};
constexpr WireCommand usePlan{
    .code = "010015_GC",
    .request = commandFields::joined<crossServerFields,
                                     "force? forceAptitude? planId? round? servantID? servantLV? servantSkinID?">};
// Names one alliance by area type and ID, and the war by `warType`.
constexpr WireCommand battleInfo{.code = "010016_GC",
                                 .request =
                                     commandFields::joined<crossServerFields, "allianceAreaType? allianceId? warType?">,
                                 .answer = "info"};
constexpr WireCommand admireLog{
    .code = "010017_GC", .request = commandFields::joined<crossServerFields>, .answer = "info"};
// The two exchange commands have no `_GC` ending, yet they still carry `crossServerFields`. The
// ending therefore does not tell whether the shared fields are needed.
constexpr WireCommand exchangeEntry{
    .code = "200203", .request = commandFields::joined<crossServerFields>, .answer = "exchange info"};
constexpr WireCommand exchange{
    .code = "200204", .request = commandFields::joined<crossServerFields, "exchangeID?">, .answer = "info"};

} // namespace war
