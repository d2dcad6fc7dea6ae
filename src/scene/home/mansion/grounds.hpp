// The mansion's scenery: its layers, and all that drifts, sways and flutters in them.
#pragma once

#include "gamelib/hud/panorama.hpp"

namespace mansion {

constexpr float groundsWidth = 2347;

/// What lies behind the residents, and what lies before them.
void addGrounds(hud::Panorama& panorama);
void addForeground(hud::Panorama& panorama);

} // namespace mansion
