/*
 * Builds, applies and inverts the affine transforms that place objects.
 */
#include "engine/geometry.hpp"

#include <cmath>
#include <numbers>

Matrix Matrix::placing(Point position, Point scale, float rotation)
{
    // Without a turn the coefficients are exact and need no trigonometry.
    if (rotation == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Matrix::apply(Rect rect) const
{
    const Point center = apply(rect.center());
    // Absolute values give the extent whatever the signs: 100 by 50 turned by 90 degrees becomes
    // 50 by 100.
    return Rect::around(center, {std::abs(a) * rect.width() + std::abs(c) * rect.height(),
                                 std::abs(b) * rect.width() + std::abs(d) * rect.height()});
}

Matrix Matrix::inverted() const
{
    constexpr float farAway = 1e9;
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, farAway, farAway};
    const Matrix linear{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // The move is undone first, since it was applied last.
    return linear * Matrix{.tx = -tx, .ty = -ty};
}
