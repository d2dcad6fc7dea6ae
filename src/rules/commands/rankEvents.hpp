// The commands of the rank events, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace rankEvents {

constexpr WireCommand enter{.code = "090700", .request = "guid?", .answer = "info"};
constexpr WireCommand personalRanking{.code = "090701", .request = "rankType?", .answer = "rank"};
constexpr WireCommand claimPersonal{.code = "090702", .request = "rankType?"};
constexpr WireCommand allianceRanking{.code = "090703", .request = "rankType?", .answer = "rank"};
constexpr WireCommand claimAlliance{.code = "090704", .request = "rankType?"};
constexpr WireCommand allianceMembers{.code = "090705", .request = "allianceID rankType guid?", .answer = "members"};

} // namespace rankEvents
