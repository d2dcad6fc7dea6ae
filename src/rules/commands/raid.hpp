// The commands of the daily raid, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace raid {

constexpr WireCommand enter{.code = "140000", .answer = "info"};
constexpr WireCommand ranking{.code = "140001"};
constexpr WireCommand exchange{.code = "140002", .request = "sort", .answer = "info"};
constexpr WireCommand intoArmy{.code = "140100", .answer = "info welfare"};
constexpr WireCommand attackWave{
    .code = "140101", .request = "fightPower? legionID? servantID?", .answer = "info msg result welfare"};
constexpr WireCommand intoBoss{.code = "140200", .answer = "base info rank welfare"};
constexpr WireCommand attackBoss{
    .code = "140201", .request = "fightPower? servantID?", .answer = "base info msg rank welfare"};
constexpr WireCommand damageRanking{.code = "140202", .answer = "info rank"};

} // namespace raid
