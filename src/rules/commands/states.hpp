// The commands of the states, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"
#include "rules/commands/crossServer.hpp"

namespace states {

using commandFields::crossServerGroupFields;

// The wire says `country` where this namespace says state. The later edits split these fields up:
// `rename` sends `countryName`, `redeclare` sends `declaration`, and `dissolve` sends `pwd` again.
constexpr WireCommand found{
    .code = "020000_GC",
    .request = commandFields::joined<crossServerGroupFields, "countryID? countryName? declaration? pwd?">};
// The one request here with both `changeID` and `countryID`; it also carries `matchID` and
// `nickName`.
constexpr WireCommand changeState{
    .code = "020001_GC",
    .request = commandFields::joined<crossServerGroupFields, "changeID? countryID? matchID? nickName?">,
    .answer = "info"};
// `countryInfo`, `bonusLevels`, `members` and `notices` have exactly this request and answer. Only
// the code separates the five, so a wrong code would still look well formed.
constexpr WireCommand court{
    .code = "020002_GC", .request = commandFields::joined<crossServerGroupFields, "countryID?">, .answer = "info"};
constexpr WireCommand countryInfo{
    .code = "020003_GC", .request = commandFields::joined<crossServerGroupFields, "countryID?">, .answer = "info"};
constexpr WireCommand rename{.code = "020004_GC",
                             .request = commandFields::joined<crossServerGroupFields, "countryID? countryName?">,
                             .answer = "info"};
// Names no answer fields, although the otherwise similar `rename` answers with `info`.
constexpr WireCommand redeclare{.code = "020005_GC",
                                .request = commandFields::joined<crossServerGroupFields, "countryID? declaration?">};
constexpr WireCommand bonusLevels{
    .code = "020006_GC", .request = commandFields::joined<crossServerGroupFields, "countryID?">, .answer = "info"};
// The bonus is called `welfareType` on the wire.
constexpr WireCommand raiseBonus{.code = "020007_GC",
                                 .request = commandFields::joined<crossServerGroupFields, "countryID? welfareType?">,
                                 .answer = "info"};
constexpr WireCommand dissolve{.code = "020008_GC",
                               .request = commandFields::joined<crossServerGroupFields, "countryID? pwd?">};
// Takes `lastTime` as its position in the list, whereas `awayResults` goes by `pageNum`; the two
// lists cannot share their paging.
constexpr WireCommand edictResults{.code = "020009_GC",
                                   .request =
                                       commandFields::joined<crossServerGroupFields, "countryID? eventType? lastTime?">,
                                   .answer = "info"};
// Has `eventType` and `handleType` in common with `answerEdict`, which adds `nickName` and names
// an answer. Here there is none to read.
constexpr WireCommand decide{
    .code = "020010_GC", .request = commandFields::joined<crossServerGroupFields, "countryID? eventType? handleType?">};
// Carries the edict's text in `eventTxt` and a number in `num`, next to the `eventType` that the
// other edict requests also use.
constexpr WireCommand issue{.code = "020011_GC",
                            .request =
                                commandFields::joined<crossServerGroupFields, "countryID? eventTxt? eventType? num?">,
                            .answer = "info"};
constexpr WireCommand answerEdict{
    .code = "020012_GC",
    .request = commandFields::joined<crossServerGroupFields, "countryID? eventType? handleType? nickName?">,
    .answer = "info"};
constexpr WireCommand awayResults{.code = "020013_GC",
                                  .request = commandFields::joined<crossServerGroupFields, "countryID? pageNum?">,
                                  .answer = "info"};
constexpr WireCommand members{
    .code = "020014_GC", .request = commandFields::joined<crossServerGroupFields, "countryID?">, .answer = "info"};
constexpr WireCommand notices{
    .code = "020015_GC", .request = commandFields::joined<crossServerGroupFields, "countryID?">, .answer = "info"};
// From here on the codes have no `_GC` ending, and the requests do not include
// `crossServerGroupFields`.
constexpr WireCommand stateList{.code = "250100", .answer = "info myInfo"};
// Sends `countryID` like the `_GC` commands but without the group fields, and adds `isAsyn`.
constexpr WireCommand lookAffair{.code = "250101", .request = "countryID? isAsyn?", .answer = "info"};
constexpr WireCommand manifestos{.code = "250102", .answer = "info"};

} // namespace states
