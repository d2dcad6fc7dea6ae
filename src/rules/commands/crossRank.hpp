// The commands of the contests across servers, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"
#include "rules/commands/crossServer.hpp"

namespace crossRank {

using commandFields::crossServerFields;

// Request and answer are the same as those of showRanking, so only the code separates them. The
// number between the two, 010112_RC, belongs to crossClaim in groupEvents.
constexpr WireCommand showPlace{
    .code = "010111_RC", .request = commandFields::joined<crossServerFields>, .answer = "info rank score"};
constexpr WireCommand showRanking{
    .code = "010113_RC", .request = commandFields::joined<crossServerFields>, .answer = "info rank score"};
// Lists area and areaType directly instead of joining crossServerFields, so a field added to the
// shared list does not reach this request or that of describeIntimacyDuel.
constexpr WireCommand describeInfluenceDuel{
    .code = "020100_RC", .request = "area? areaType?", .answer = "info rank score"};
constexpr WireCommand enterNewContest{.code = "030001_GC",
                                      .request = commandFields::joined<crossServerFields, "area?">};
// Takes the same fields as listMembers, whose code is 040101_RC; scanAreaType is what both add to
// the request that enters their contest.
constexpr WireCommand listNewContestMembers{.code = "030002_GC",
                                            .request = commandFields::joined<crossServerFields, "area? scanAreaType?">};
constexpr WireCommand showNewContestPlace{
    .code = "030003_GC", .request = commandFields::joined<crossServerFields>, .answer = "info rank score"};
constexpr WireCommand showNewContestRanking{.code = "030004_GC"};
constexpr WireCommand describeIntimacyDuel{
    .code = "030100_RC", .request = "area? areaType?", .answer = "info rank score"};
constexpr WireCommand enterContest{
    .code = "040100_RC", .request = commandFields::joined<crossServerFields, "area?">, .answer = "info rank score"};
constexpr WireCommand listMembers{.code = "040101_RC",
                                  .request = commandFields::joined<crossServerFields, "area? scanAreaType?">};
constexpr WireCommand enterHub{.code = "200200", .answer = "info rankInfo"};
// Has the same request and answer fields as crossClaim in groupEvents, but under its own code,
// 200501 instead of 010112_RC. The shared list isn't joined, as this request carries no areaID and
// leaves rankType unmarked.
constexpr WireCommand claimNewContestReward{
    .code = "200501", .request = "rankType rewardType areaType? userID?", .answer = "reward"};

} // namespace crossRank
