// The commands of the alliances' weekly battle, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"
#include "rules/commands/crossServer.hpp"

namespace allianceFight {

using commandFields::crossServerGroupFields;

// The optional allianceID follows the shared group fields, so requestFault accepts a request
// without it. The four answer fields carry no "?", and answerFault names the first that is absent.
constexpr WireCommand enter{.code = "040000_GC",
                            .request = commandFields::joined<crossServerGroupFields, "allianceID?">,
                            .answer = "info notice status welfare"};
constexpr WireCommand checkServant{.code = "040001_GC",
                                   .request = commandFields::joined<crossServerGroupFields, "servantID?">,
                                   .answer = "send servant"};
// No answer fields are named, so answerFault finds nothing lacking in any answer.
constexpr WireCommand usePlan{.code = "040002_GC",
                              .request = commandFields::joined<crossServerGroupFields, "planID? servantID?">};
constexpr WireCommand enterFight{.code = "040003_GC",
                                 .request = commandFields::joined<crossServerGroupFields, "allianceID?">,
                                 .answer = "info team"};
// With a single list, joined adds no blank and yields the shared fields alone.
constexpr WireCommand getNotice{.code = "040004_GC", .request = commandFields::joined<crossServerGroupFields>};
constexpr WireCommand playback{
    .code = "040005_GC",
    .request =
        commandFields::joined<crossServerGroupFields, "failAllianceID? failAreaType? winAllianceID? winAreaType?">};
// This command and the two below do not take the shared group fields; a whole check reports such a
// field if a request carries it.
constexpr WireCommand personAward{.code = "181201"};
constexpr WireCommand getAward{.code = "181202", .request = "receiveType?"};
constexpr WireCommand checkJoin{.code = "181203", .answer = "send servant"};

} // namespace allianceFight
