// The pages of the arena's reward section: the personal bands of the winning side, the two sides' rewards, and the
// outfits that the first band can give.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/ring/ringViewModel.hpp"

namespace ring {

void createBandsPage(Handle<Group> page, const RingViewModel& model);
void createSidesPage(Handle<Group> page, const RingViewModel& model);
void createOutfitsPage(Handle<Group> page, const RingViewModel& model);

/// A medal for a band that starts at 1, 2 or 3; else its places and "место".
Handle<Group> createBandTitle(Handle<Group> parent, int min, int max);

} // namespace ring
