// The commands of the exiled servants and the laundry, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace exile {

constexpr WireCommand enterServantsExile{.code = "040300"};
constexpr WireCommand exileServant{.code = "040301", .request = "seatID? servantID?"};
constexpr WireCommand buyServantSeat{.code = "040302"};
constexpr WireCommand recallServant{.code = "040303", .request = "seatID?"};
constexpr WireCommand enterLaundry{.code = "060200", .answer = "exileWife exileWivesConfig"};
constexpr WireCommand sendWifeAway{.code = "060201", .request = "seatID? wifeID?"};
constexpr WireCommand recallWife{.code = "060202", .request = "seatID?"};
constexpr WireCommand buyWifeSeat{.code = "060203", .answer = "gold"};

} // namespace exile
