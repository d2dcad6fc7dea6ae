// What a display object draws itself with, in its own coordinates. Its transform, alpha, look and clip are set.
#pragma once

#include "engine/render/picture.hpp"

#include <array>

class Painter {
public:
    /// The part `source` of `picture`, stretched over `target` and multiplied by `color`.
    virtual void drawPicture(const Picture& picture, const Rect& source, const Rect& target, Color color = {}) = 0;
    /// The same under a further transform: a particle, a bone.
    virtual void drawPicture(const Picture& picture, const Rect& source, const Rect& target, const Matrix& placement,
                             Color color) = 0;
    /// A convex quadrilateral with a colour at each corner; repeat a corner for a triangle.
    virtual void fillQuad(const std::array<Point, 4>& corners, const std::array<Color, 4>& colors) = 0;

    /// From the object's own coordinates to the window's pixels, for text that must be sharp.
    virtual Matrix toPixels() const = 0;
    /// Pixels to a stage unit.
    virtual float windowScale() const = 0;
    /// Whether nothing within `bounds`, in the object's own coordinates, would show: the window, or a container's,
    /// leaves it out.
    virtual bool isClippedAway(const Rect& bounds) const
    {
        (void)bounds;
        return false;
    }

protected:
    ~Painter() = default;
};
