// The commands of the requests that several screens share: the mansion, the red dots, items, players and servants, each
// with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace requests {

constexpr WireCommand namedPlayer{
    .code = "0004_CT", .request = "areaType? deviceID? idfa? msgContext? nickName? sendTime? userID? vipLV?"};
constexpr WireCommand showCardAcrossServers{.code = "0005_CT", .request = "areaType? userID?", .answer = "info"};
constexpr WireCommand servantDetail{.code = "0030_CT", .request = "areaType? servantID? userID?"};
constexpr WireCommand pointReport{.code = "020201",
                                  .request = "IDFA? channelID? clientVer? deviceID? deviceOS? deviceType? deviceVer? "
                                             "gameID? influence? isAsyn? officeLv? pointID? subAppID? uID? userID?"};
constexpr WireCommand enterMansion{.code = "030100", .answer = "first7day info ride wives"};
constexpr WireCommand mapRedDots{.code = "030102", .request = "isAsyn?", .answer = "info"};
constexpr WireCommand useItem{.code = "050100", .request = "attach? num? propID?", .answer = "info"};
constexpr WireCommand useItems{.code = "050104", .request = "attach? num? propID?", .answer = "info"};
constexpr WireCommand showCard{.code = "120102", .request = "userID?", .answer = "info"};
constexpr WireCommand listHeirs{.code = "150100", .answer = "child info"};

} // namespace requests
