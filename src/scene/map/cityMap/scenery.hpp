// What the city's panorama shows besides its buildings: the three backgrounds, and the life in the streets and the sky.
#pragma once

#include "gamelib/hud/panorama.hpp"

namespace cityMap {

constexpr float cityWidth = 3533;

/// Has the renderer ready the three backgrounds, which are large, before the city opens.
void prepareScenery();
/// Beneath the buildings.
void addScenery(hud::Panorama& city);
/// Above them.
void addClouds(hud::Panorama& city);

} // namespace cityMap
