// The commands of the purchases, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace purchases {

constexpr WireCommand listProducts{
    .code = "000001_R", .request = "areaType? channelID? userID?", .answer = "unVerify values"};
constexpr WireCommand openOrder{.code = "000003_R",
                                .request =
                                    "areaType? channelID? deviceID? index? orderID? productID? productName? userID?",
                                .answer = "ID"};
constexpr WireCommand verifyOrders{
    .code = "990100", .request = "cVer? channelID? gameID? isObm? orderList? subAppID? userAccount?", .answer = "info"};

} // namespace purchases
