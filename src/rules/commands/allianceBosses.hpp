// The commands of the alliance's bosses, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace allianceBosses {

constexpr WireCommand bossList{.code = "180500", .answer = "aBase boss servant"};
constexpr WireCommand wake{.code = "180501", .request = "bossLV? openType?", .answer = "aBase notice"};
constexpr WireCommand enterInstance{.code = "180502", .request = "bossLV?", .answer = "aBase boss firstNotice welfare"};
constexpr WireCommand damageRanking{.code = "180503", .request = "bossLV?"};
constexpr WireCommand bossNotices{.code = "180504"};
constexpr WireCommand fight{.code = "180505",
                            .request = "bossLV? fightPower? servantID?",
                            .answer = "aBase boss firstNotice msg my notice welfare"};

} // namespace allianceBosses
