// The popups of the arena's reward section: what a claim has paid, and the ranking of the winning side.
#pragma once

#include "scene/map/ring/ringViewModel.hpp"

namespace ring {

/// The awards of the last claim, under the message. Back does nothing while it is shown; a tap closes it.
void createClaimAwardView(const RingViewModel& model, const std::string& message);
/// Once the final result has come.
void createWinnerRankView(const RingViewModel& model);

} // namespace ring
