// The eighteen buildings of the city, and the screens that they open.
#pragma once

#include "gamelib/hud/panorama.hpp"

namespace cityMap {

/// They are painted into the panorama, so one that is switched off or has no screen still stands there, as scenery.
void addBuildings(hud::Panorama& city, bool isRaidOn);

} // namespace cityMap
