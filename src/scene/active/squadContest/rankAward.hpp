// The celebration of a claimed rank reward: its title stamps in, the banner slides in with the place, and the awards
// stand five to a line under it. A touch ends it.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "rules/award.hpp"

namespace squadContest {

/// Named "rankAward"; nothing without awards.
Handle<Popup> showRankAwardPopup(Handle<Group> parent, const Awards& awards, int place);

} // namespace squadContest
