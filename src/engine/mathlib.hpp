// Angles and distances between points, for figures that walk a map.
#pragma once

#include "engine/geometry.hpp"

#include <cmath>
#include <numbers>

namespace mathlib {

/// The direction from `from` to `to`, in degrees from -180 to 180.
inline float pGetAngle(Point to, Point from = {})
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
}

inline float pGetDistance(Point a, Point b = {})
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace mathlib
