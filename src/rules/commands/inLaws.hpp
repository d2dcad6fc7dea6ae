// The commands of the in-laws, their visits and letters, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace inLaws {

constexpr WireCommand enter{.code = "220100", .answer = "child childInfo config info successMessage"};
constexpr WireCommand listGuests{.code = "220101", .answer = "request wives"};
constexpr WireCommand sendHeir{.code = "220102", .request = "childID relativeID", .answer = "info"};
constexpr WireCommand recall{.code = "220103", .request = "relativeID", .answer = "child info visitChild"};
constexpr WireCommand turnAway{.code = "220104", .request = "relativeID"};
constexpr WireCommand host{.code = "220105", .request = "relativeID wifeID", .answer = "info"};
constexpr WireCommand sendMessage{.code = "220106", .request = "msgContent? targetUserID?"};
constexpr WireCommand conversation{.code = "220107", .request = "targetUserID", .answer = "info"};
constexpr WireCommand markRead{.code = "220108", .request = "privateMsgID targetUserID", .answer = "info"};
constexpr WireCommand toggleBlock{.code = "220109", .request = "targetUserID"};
constexpr WireCommand reply{.code = "220110", .request = "msgContent? privateMsgID? targetUserID?"};

} // namespace inLaws
