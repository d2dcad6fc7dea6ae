// The commands of the campaign, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace campaign {

constexpr WireCommand enter{.code = "100100", .answer = "auto info servant story"};
constexpr WireCommand fightWave{.code = "100101", .answer = "info map npc randReward sourceReward"};
constexpr WireCommand strikeBoss{.code = "100102", .request = "servantID fightPower?"};
constexpr WireCommand markStory{.code = "100103"};
constexpr WireCommand startAutoFight{.code = "100104", .answer = "info"};
constexpr WireCommand claimAutoFight{.code = "100105"};
constexpr WireCommand playGame{.code = "100106", .request = "type", .answer = "reward"};

} // namespace campaign
