// The reward for each of a new role's first seven days.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "util/value.hpp"

namespace sevenDays {

/// Whether the mansion shows its icon.
bool isOffered();
/// In game time.
Seconds endsAt();

} // namespace sevenDays

namespace gUI {

/// Named "sevenDays". `onChange` runs when the last claimable day has been claimed, and when the offer ends.
Handle<Popup> createSeven(Callback<> onChange = {});

} // namespace gUI
