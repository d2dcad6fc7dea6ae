// The welfare hub's commands: its entry, the daily sign-in, the first recharge's gift and the VIP levels' gifts.
#pragma once

#include "rules/command.hpp"

namespace welfare {

constexpr WireCommand enter{.code = "090000", .answer = "info"};
constexpr WireCommand signIn{.code = "090201", .answer = "info"};
constexpr WireCommand claimFirstGift{.code = "090300", .answer = "info"};
/// Its answer carries nothing of the gift: the client grants what the level's page shows.
constexpr WireCommand claimVipGift{.code = "091100", .request = "vipLV"};

} // namespace welfare
