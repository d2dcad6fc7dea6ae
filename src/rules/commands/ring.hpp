// The commands of the arenas, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"
#include "rules/commands/crossServer.hpp"

namespace ring {

using commandFields::crossServerArea;

// The `_RC` ending is part of the code: `wives::enter` has the same digits, 060100, without it,
// and the codes 060101 to 060103 are paired in the same way.
constexpr WireCommand enterArena{
    .code = "060100_RC", .request = commandFields::joined<crossServerArea, "rankType?">, .answer = "info"};
// Has the same request and answer fields as `finalRank`; the code alone tells the two apart, so a
// mix-up would not show in the fields.
constexpr WireCommand contest{.code = "060101_RC",
                              .request = commandFields::joined<crossServerArea, "rankType?">,
                              .answer = "MyInfo Team1 Team2"};
constexpr WireCommand finalRank{.code = "060102_RC",
                                .request = commandFields::joined<crossServerArea, "rankType?">,
                                .answer = "MyInfo Team1 Team2"};
// Needs `rewardType` beside the ranking, which the other `_RC` requests do without.
constexpr WireCommand claim{.code = "060103_RC",
                            .request = commandFields::joined<crossServerArea, "rankType? rewardType?">,
                            .answer = "reward rewardSkin"};
// The 2003xx pair is built without the `crossServerArea` fields that the `_RC` requests carry.
constexpr WireCommand enter{.code = "200300", .request = "rankType?", .answer = "info rankInfo"};
constexpr WireCommand dispatch{.code = "200301", .request = "rankType? teamID?"};

} // namespace ring
