// The first steps of a new player's way, as `gReq::reqSubmitPoint` numbers them.
#pragma once

namespace entry::funnelPoint {

constexpr int serverEntered = 1;
constexpr int roleRegistered = 2;
constexpr int mansionReached = 3;

} // namespace entry::funnelPoint
