// The boot step as the player sees it: a splash, behind which a waiting update is applied.
#pragma once

#include "util/lifetime.hpp"

/// Calls back, in a later frame, once the overlay is what it will be for the whole run.
void bootBehindSplash(Callback<> onBooted);
