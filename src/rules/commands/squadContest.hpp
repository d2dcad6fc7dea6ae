// The commands of the squad contest, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"
#include "rules/commands/crossServer.hpp"

namespace squadContest {

using commandFields::crossServerFields;

// The fields `figureID? teamAreaType? teamUserID?` recur in `captain`, `apply`, `listApplications`
// and `awardList`. Each spells them out in its own string, so a renamed field has to be changed in
// all of them.
constexpr WireCommand enter{.code = "060000_GC",
                            .request = commandFields::joined<crossServerFields, "figureID? teamAreaType? teamUserID?">,
                            .answer = "info rank rankteam team"};
// Names no `teamAreaType` or `teamUserID`, unlike the requests that concern an existing team.
constexpr WireCommand create{.code = "060001_GC",
                             .request = commandFields::joined<crossServerFields, "figureID? isPublicAllow? teamName?">,
                             .answer = "info"};
// This command, `dissolve` and `leave` consist of a code alone: they name neither request nor
// answer fields, not even the shared cross-server ones.
constexpr WireCommand switchRandomJoin{.code = "060002_GC"};
constexpr WireCommand dissolve{.code = "060003_GC"};
// The answer field is `teamlist` in one lowercase word, while `rankList` uses `rank` and `enter`
// has `rankteam`; the spellings are not interchangeable.
constexpr WireCommand inquire{
    .code = "060004_GC", .request = commandFields::joined<crossServerFields, "figureID?">, .answer = "teamlist"};
constexpr WireCommand captain{.code = "060005_GC",
                              .request =
                                  commandFields::joined<crossServerFields, "figureID? teamAreaType? teamUserID?">,
                              .answer = "info list"};
constexpr WireCommand apply{.code = "060006_GC",
                            .request = commandFields::joined<crossServerFields, "figureID? teamAreaType? teamUserID?">,
                            .answer = "list"};
// Unlike `apply` it names no request fields, so no team is given, and its answer brings `info`
// besides `list`.
constexpr WireCommand randomApply{.code = "060007_GC", .answer = "info list"};
constexpr WireCommand listApplications{
    .code = "060008_GC", .request = commandFields::joined<crossServerFields, "figureID? teamAreaType? teamUserID?">};
// Two players are named, each by an area type and a user ID: the `req` pair and the `team` pair.
// `reject` and `kick` take the same five fields, but only this command names an answer.
constexpr WireCommand accept{
    .code = "060009_GC",
    .request = commandFields::joined<crossServerFields, "figureID? reqAreaType? reqUserID? teamAreaType? teamUserID?">,
    .answer = "info"};
constexpr WireCommand reject{
    .code = "060010_GC",
    .request = commandFields::joined<crossServerFields, "figureID? reqAreaType? reqUserID? teamAreaType? teamUserID?">};
constexpr WireCommand leave{.code = "060011_GC"};
constexpr WireCommand kick{
    .code = "060012_GC",
    .request = commandFields::joined<crossServerFields, "figureID? reqAreaType? reqUserID? teamAreaType? teamUserID?">};
constexpr WireCommand awardList{.code = "060013_GC",
                                .request =
                                    commandFields::joined<crossServerFields, "figureID? teamAreaType? teamUserID?">,
                                .answer = "info"};
// The request of `awardList` with `rewardType` added, which tells which reward is meant.
constexpr WireCommand claim{
    .code = "060014_GC",
    .request = commandFields::joined<crossServerFields, "figureID? rewardType? teamAreaType? teamUserID?">,
    .answer = "info"};
// One command serves more than one kind of ranking, with `isTeamRank` to choose between them.
constexpr WireCommand rankList{
    .code = "060015_GC",
    .request = commandFields::joined<crossServerFields, "figureID? isTeamRank? teamAreaType? teamUserID?">,
    .answer = "info rank"};

} // namespace squadContest
