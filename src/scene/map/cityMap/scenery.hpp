// What the city's panorama shows besides its buildings: the three backgrounds, and the life in the streets and the sky.
#pragma once

#include "gamelib/hud/panorama.hpp"

namespace cityMap {

constexpr float cityWidth = 3533;

/// Beneath the buildings.
void addScenery(hud::Panorama& city);
/// Above them.
void addClouds(hud::Panorama& city);

} // namespace cityMap
