// Asks, in the background, whether the ruler of the player's state has issued edicts.
#pragma once

#include "util/lifetime.hpp"

namespace mansion {

/// Polls for a subject, at most once in two minutes; `onAnswer` runs once the memo has changed.
void isCallCountryLookAffair(Callback<> onAnswer);
bool hasRunningEdict();

} // namespace mansion
