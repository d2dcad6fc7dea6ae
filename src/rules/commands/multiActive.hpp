// The commands of the universal events, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace multiActive {

constexpr WireCommand enter{.code = "091300", .request = "activityID?", .answer = "buy charge exchange info"};
constexpr WireCommand intoTarget{.code = "091301", .request = "activityID?", .answer = "aRank info notice rank"};
constexpr WireCommand use{.code = "091302", .request = "activityID? propID?", .answer = "aRank info notice rank"};
constexpr WireCommand myStates{.code = "091303", .request = "activityID?", .answer = "my"};
constexpr WireCommand rankList{.code = "091304", .request = "activityID? rankType?", .answer = "my rank"};
constexpr WireCommand claimPersonal{.code = "091305", .request = "activityID?"};
constexpr WireCommand claimAlliance{.code = "091306", .request = "activityID?"};
/// A pack bought, or a recharge tier's claimed.
constexpr WireCommand buy{.code = "091308_New", .request = "activityID? packageID?", .answer = "reward"};
constexpr WireCommand exchange{.code = "091309", .request = "activityID? exchangeID?", .answer = "info"};

} // namespace multiActive
