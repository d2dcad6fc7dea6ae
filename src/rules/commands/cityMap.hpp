// The commands of the city map's gifts and sharing, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace cityMap {

constexpr WireCommand takeUpdateReward{
    .code = "030500", .request = "clientVer appID? channelID? subAppID?", .answer = "info"};
constexpr WireCommand exchangeCode{.code = "091000", .request = "code guid?", .answer = "codeStat info"};
constexpr WireCommand takeShareReward{.code = "260100", .request = "guid?", .answer = "reward"};
constexpr WireCommand reportShare{.code = "260101"};

} // namespace cityMap
