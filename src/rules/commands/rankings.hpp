// The commands of the rankings and their worship, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace rankings {

constexpr WireCommand enterLocal{.code = "120100", .answer = "favor influence point rank worship"};
constexpr WireCommand worshipLocal{.code = "120101", .request = "rankType? userID?", .answer = "info"};
constexpr WireCommand localServant{.code = "170102", .request = "isClientInvoke? servantID? userID?", .answer = "info"};
constexpr WireCommand enterCross{.code = "200100", .answer = "alliance fluence info servant worship"};
constexpr WireCommand worshipCross{.code = "200101", .request = "aType id rankType?", .answer = "info worship"};
constexpr WireCommand servantRank{.code = "200102", .request = "servantID", .answer = "servant"};

} // namespace rankings
