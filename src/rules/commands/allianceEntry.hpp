// The commands of finding, founding and joining an alliance, and its rankings, each with its code and the fields of its
// request and answer.
#pragma once

#include "rules/command.hpp"
#include "rules/commands/crossServer.hpp"

namespace allianceEntry {

using commandFields::crossServerGroupFields;

constexpr WireCommand battleRanking{.code = "040006_GC",
                                    .request = commandFields::joined<crossServerGroupFields, "allianceID?">};
constexpr WireCommand enter{.code = "180000", .answer = "base exchange status"};
constexpr WireCommand create{.code = "180100", .request = "declaration? isRandom? name? qq? vx?"};
constexpr WireCommand joinAtRandom{.code = "180101", .answer = "base exchange status"};
constexpr WireCommand search{.code = "180102", .request = "allianceID? queryType?", .answer = "alliance request"};
constexpr WireCommand apply{.code = "180103", .request = "allianceID?"};
constexpr WireCommand noticeAll{.code = "180105"};
constexpr WireCommand ranking{.code = "180800"};
constexpr WireCommand detail{.code = "180801", .request = "allianceID?"};

} // namespace allianceEntry
