// The commands of the banquets, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace banquets {

constexpr WireCommand enter{.code = "190100", .answer = "info list"};
constexpr WireCommand openShop{.code = "190101", .answer = "info list"};
// Leaves .answer out, so that member keeps its default value, as it does in the exchange below.
constexpr WireCommand renewShop{.code = "190102", .request = "iType?"};
constexpr WireCommand exchange{.code = "190103", .request = "exchangeID exchangeIndex"};
constexpr WireCommand messages{.code = "190104", .answer = "enemy my"};
constexpr WireCommand inquire{.code = "190105", .request = "userID?", .answer = "info"};
// Carries the same holdTime, seatID and userID as join, but marks all three with a question mark,
// while join marks userID alone. The two lists are separate literals, so a change to one does not
// reach the other.
constexpr WireCommand intoFeast{.code = "190106", .request = "holdTime? seatID? userID?", .answer = "list"};
constexpr WireCommand join{.code = "190107", .request = "holdTime joinType seatID userID?", .answer = "info notice"};
constexpr WireCommand host{.code = "190108", .request = "isOpen partyType", .answer = "info"};
constexpr WireCommand ranking{.code = "190109", .answer = "partyScore rank"};
constexpr WireCommand goToOwn{.code = "190110", .answer = "info leave notice result"};

} // namespace banquets
