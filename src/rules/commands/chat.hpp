// The commands of the chat channels and the block list, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace chat {

// The text travels as msgContext here but as msgContent in the other three sends of this
// namespace, so code that fills several channels can't use one key for all.
constexpr WireCommand sendToWorld{
    .code = "0001_CT",
    .request = "areaType? chatType? deviceID? honorID? idfa? loadTime? msgContext? nickName? officeLV? userID? vipLv?",
    .answer = "config info sessionState"};
// Adds loadTime and msgType to what newestOfWorld sends; the pairs for the event and across
// servers differ by the same two fields.
constexpr WireCommand fetchWorld{.code = "0002_CT",
                                 .request = "areaType? chatType? deviceID? idfa? isAsyn? loadTime? msgType? userID?",
                                 .answer = "config info sessionState"};
constexpr WireCommand newestOfWorld{.code = "0003_CT",
                                    .request = "areaType? chatType? deviceID? idfa? isAsyn? userID?",
                                    .answer = "config info sessionState"};
// Has its own spelling vipLV, where the other sends write vipLv, and adds allianceID and job. The
// names differ by case alone, so copying a list from another channel changes the key.
constexpr WireCommand sendToAlliance{
    .code = "0006_CT",
    .request = "allianceID? areaType? deviceID? honorID? idfa? job? loadTime? msgContent? nickName? userID? vipLV?"};
// Names sessionState alone as its answer, while the other fetches also name config and info.
constexpr WireCommand fetchAlliance{.code = "0007_CT",
                                    .request =
                                        "allianceID? areaType? deviceID? idfa? isAsyn? loadTime? msgType? userID?",
                                    .answer = "sessionState"};
constexpr WireCommand fetchAcrossServers{.code = "0010_CT",
                                         .request = "areaType? deviceID? idfa? isAsyn? loadTime? msgType? userID?",
                                         .answer = "config info sessionState"};
constexpr WireCommand newestAcrossServers{
    .code = "0011_CT", .request = "areaType? deviceID? idfa? isAsyn? userID?", .answer = "config info sessionState"};
// The two target fields carry no question mark and stand before the marked ones, which breaks the
// alphabetical order of the other lists. The request of unblock is the same.
constexpr WireCommand block{
    .code = "0112_CT", .request = "targetNickName targetUserID areaType? userID?", .answer = "info"};
constexpr WireCommand unblock{.code = "0113_CT", .request = "targetNickName targetUserID areaType? userID?"};
constexpr WireCommand listBlocked{.code = "0114_CT", .request = "areaType? userID?", .answer = "config info"};
// Like sendAcrossServers, with rankType added; the fetches of this channel carry it too.
constexpr WireCommand sendToEvent{
    .code = "0201_CT",
    .request = "areaType? deviceID? honorID? idfa? loadTime? msgContent? nickName? rankType? userID? vipLv?"};
constexpr WireCommand fetchEvent{.code = "0202_CT",
                                 .request = "areaType? deviceID? idfa? isAsyn? loadTime? msgType? rankType? userID?",
                                 .answer = "config info sessionState"};
constexpr WireCommand newestOfEvent{.code = "0203_CT",
                                    .request = "areaType? deviceID? idfa? isAsyn? rankType? userID?",
                                    .answer = "config info sessionState"};
// The one code here without the _CT ending, so the ending can't be used to recognise a chat
// command.
constexpr WireCommand sendAcrossServers{
    .code = "170101", .request = "areaType? deviceID? honorID? idfa? loadTime? msgContent? nickName? userID? vipLv?"};

} // namespace chat
