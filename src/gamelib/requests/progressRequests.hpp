// Shared requests about a player's progress: the funnel points, the seven-day reward and the share gift.
#pragma once

#include "rules/award.hpp"
#include "util/lifetime.hpp"

namespace gReq {

/// Reports a step of a new player's way, from 1 to 33: once for an account and a server, and only for an account whose
/// point 1 was seen. It does not wait in the queue. `onComplete` runs unless the report was sent and failed.
void reqSubmitPoint(int pointID, Callback<> onComplete = {}, bool isSend = true);

/// Claims the reward of a day, from 1 to 7; it is in the player record when the completion runs.
void reqSevenday(int days, Callback<const Awards&> onComplete = {});

/// Reports a shared picture, and updates the welfare memo's count of share gifts left.
void reqSubmitShare(Callback<> onComplete);

} // namespace gReq
