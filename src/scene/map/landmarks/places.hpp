// Where the landmarks stand on the panorama, and where each one's workers stand on its build screen; the art lays
// them out beside its pictures.
#pragma once

#include "engine/geometry.hpp"

#include <vector>

namespace landmarks {

struct WorkerPlaces {
    /// On the panorama picture, by the landmark's place in the table.
    std::vector<Point> icons;
    /// On the build screen's stage, seven for each landmark, in its table order.
    std::vector<std::vector<Point>> workers;
};

/// Read anew for each visit, so that new art brings its own places.
WorkerPlaces readPlaces();

} // namespace landmarks
