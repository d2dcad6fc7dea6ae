// The commands that the timed events of a group share, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace groupEvents {

/// The restore that every feature of one server shares; the request names the sortie.
constexpr WireCommand sharedRestore{.code = "100000", .request = "attackType servantID propID?"};
/// The claim of every event across servers, which its request names and which the player's own server pays.
constexpr WireCommand crossClaim{
    .code = "010112_RC", .request = "rankType rewardType areaType? userID?", .answer = "reward"};

} // namespace groupEvents
