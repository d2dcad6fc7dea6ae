/*
 * Draws rectangles, rounded rectangles, circles and polylines out of quads with a colour at each
 * corner. A shape turns its bounds into an outline of points, fills it as a fan and lays bands
 * along it for the stroke and for soft edges. A polyline draws each segment as a solid strip with
 * a fading strip on either side. The fades are measured in pixels through the painter's matrix, so
 * they keep their width on screen at different scales.
 */
#include "engine/display/shapes.hpp"

#include "engine/render/painter.hpp"

#include <cmath>
#include <numbers>

namespace {

/// How many of the painter's units make one pixel: the width over which a curved edge fades.
float pixelSize(const Painter& painter)
{
    // The root of the determinant is the mean scale, which rotation does not alter. A matrix that
    // doubles both axes has a determinant of 4 and gives 0.5 units to the pixel. The lower limit
    // avoids dividing by zero when the matrix is flattened.
    const Matrix m = painter.toPixels();
    return 1 / std::max(std::sqrt(std::abs(m.a * m.d - m.b * m.c)), 0.01f);
}

/// The edge of a rounded rectangle, as points that can be pushed outward along their normals.
class Outline {
public:
    // The radius is held to half the shorter side, so the corners never overlap. Larger corners
    // get more points: a radius of 16 gives 8 for each corner, 32 in all. A sharp corner needs
    // just one.
    Outline(Rect bounds, float cornerRadius)
        : radius(std::min({cornerRadius, bounds.width() / 2, bounds.height() / 2})),
          core(bounds.inset(radius)),
          perCorner(radius > 0 ? std::clamp(static_cast<int>(std::sqrt(radius) * 2), 3, 24) : 1)
    {
    }

    int size() const { return 4 * perCorner; }

    Point at(int index, float outward) const
    {
        // Corners run from bottom right to bottom left, top left and top right. The remainder lets
        // an index equal to `size()` wrap to the first point, which closes the band.
        const int corner = index / perCorner % 4;
        const Point side{corner == 0 || corner == 3 ? 1.f : -1.f, corner < 2 ? 1.f : -1.f};
        const Point center{side.x > 0 ? core.right : core.left, side.y > 0 ? core.bottom : core.top};
        // A sharp corner moves along both axes at once, so both of its sides shift by the full
        // offset.
        if (perCorner == 1)
            return center + side * outward;
        // Both ends of the quarter turn are included, so the step from one corner's last point to
        // the next one's first is the straight side.
        const float quarters = static_cast<float>(corner) + static_cast<float>(index % perCorner) / (perCorner - 1.f);
        const float angle = quarters * std::numbers::pi_v<float> / 2;
        return center + Point{std::cos(angle), std::sin(angle)} * std::max(radius + outward, 0.f);
    }

    /// Fills the band between two offsets, each with its own opacity.
    template <class ColorAt>
    void band(Painter& painter, ColorAt colorAt, float inner, float innerAlpha, float outer, float outerAlpha) const
    {
        for (int i = 0; i < size(); ++i) {
            const std::array corners{at(i, inner), at(i + 1, inner), at(i + 1, outer), at(i, outer)};
            const auto shade = [&](int n, float alpha) { return colorAt(corners[n]) * Color{.a = alpha}; };
            painter.fillQuad(corners,
                             {shade(0, innerAlpha), shade(1, innerAlpha), shade(2, outerAlpha), shade(3, outerAlpha)});
        }
    }

private:
    float radius;
    Rect core;
    int perCorner;
};

} // namespace

Shape::Shape(Size size, float cornerRadius, Color fill) : size(size), radius(cornerRadius), top(fill), bottom(fill) {}

void Shape::setGradient(Color atTop, Color atBottom)
{
    change(top, atTop);
    change(bottom, atBottom);
}

void Shape::setStroke(Color color, float width)
{
    change(stroke, color);
    change(strokeWidth, width);
}

void Shape::paint(Painter& painter) const
{
    const Rect bounds = localBounds();
    if (bounds.isEmpty())
        return;
    const Outline outline(bounds, radius);
    // Sharp-cornered shapes get no fade. For the others the fade reaches half a pixel to each side
    // of the true edge.
    const float fade = radius > 0 ? pixelSize(painter) / 2 : 0;

    if (top.a > touchOnlyAlpha || bottom.a > touchOnlyAlpha) {
        const auto fillAt = [&](Point p) {
            // The clamp matters for edge points that the fade pushes beyond the bounds. In a shape
            // 100 high, a point 25 below the top gives 0.25.
            const float t = std::clamp((p.y - bounds.top) / bounds.height(), 0.f, 1.f);
            return Color{std::lerp(top.r, bottom.r, t), std::lerp(top.g, bottom.g, t), std::lerp(top.b, bottom.b, t),
                         std::lerp(top.a, bottom.a, t)};
        };
        const Point first = outline.at(0, -fade);
        // The outline is convex, so quads that share the first point cover it. The point count is
        // a multiple of four, so steps of two end exactly on the last point.
        for (int i = 1; i + 2 < outline.size(); i += 2) {
            const std::array fan{first, outline.at(i, -fade), outline.at(i + 1, -fade), outline.at(i + 2, -fade)};
            painter.fillQuad(fan, {fillAt(fan[0]), fillAt(fan[1]), fillAt(fan[2]), fillAt(fan[3])});
        }
        if (fade > 0)
            outline.band(painter, fillAt, -fade, 1, fade, 0);
    }
    if (strokeWidth > 0) {
        const auto strokeAt = [&](Point) { return stroke; };
        // With a width of 4 and a fade of 0.5, the solid part reaches 1.5 from the edge and the
        // fade ends at 2.5, so half opacity falls at 2. A stroke thinner than a pixel keeps only
        // its two fades.
        const float solid = std::max(strokeWidth / 2 - fade, 0.f);
        outline.band(painter, strokeAt, -solid, 1, solid, 1);
        if (fade > 0) {
            outline.band(painter, strokeAt, solid, 1, solid + 2 * fade, 0);
            outline.band(painter, strokeAt, -solid, 1, -solid - 2 * fade, 0);
        }
    }
}

Polyline::Polyline(std::vector<Point> points, Color color, float width)
    : points(std::move(points)), color(color), strokeWidth(width)
{
}

void Polyline::append(Point point)
{
    points.push_back(point);
    invalidate();
}

void Polyline::setStroke(Color newColor, float width)
{
    change(color, newColor);
    change(strokeWidth, width);
}

Rect Polyline::localBounds() const
{
    // Starting from the first point keeps the origin out of the bounds of a line that lies
    // elsewhere.
    Rect bounds = points.empty() ? Rect{} : Rect::at(points.front(), {});
    for (const Point point : points)
        bounds = bounds.united(Rect::around(point, {strokeWidth, strokeWidth}));
    return bounds;
}

void Polyline::paint(Painter& painter) const
{
    const float pixel = pixelSize(painter);
    const float solid = std::max(strokeWidth - pixel, 0.f) / 2;
    const Color clear = color.withAlpha(0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point step = points[i] - points[i - 1];
        const float length = std::hypot(step.x, step.y);
        // Repeated points have no direction, and dividing by their length would spoil the quad.
        if (length == 0)
            continue;
        const Point along = step * (1 / length);
        const Point across{-along.y, along.x};
        // Each segment overruns its ends, which closes the joints.
        const Point from = points[i - 1] - along * solid;
        const Point to = points[i] + along * solid;
        const auto strip = [&](float near, Color nearColor, float far, Color farColor) {
            painter.fillQuad({from + across * near, to + across * near, to + across * far, from + across * far},
                             {nearColor, nearColor, farColor, farColor});
        };
        strip(-solid, color, solid, color);
        strip(solid, color, solid + pixel, clear);
        strip(-solid, color, -solid - pixel, clear);
    }
}

Handle<Shape> newRoundedRect(Handle<Group> parent, Rect rect, float cornerRadius, Color fill)
{
    auto shape = parent->add<Shape>(rect.size(), cornerRadius, fill);
    // The shape keeps only the size, and the place becomes its position: a rect from (10, 20) to
    // (110, 60) gives 100 by 40 at (60, 40).
    shape->setPosition(rect.center());
    return shape;
}

Handle<Shape> newRect(Handle<Group> parent, Rect rect, Color fill)
{
    return newRoundedRect(std::move(parent), rect, 0, fill);
}

Handle<Shape> newCircle(Handle<Group> parent, Point center, float radius, Color fill)
{
    return newRoundedRect(std::move(parent), Rect::around(center, {2 * radius, 2 * radius}), radius, fill);
}

Handle<Polyline> newLine(Handle<Group> parent, std::vector<Point> points, Color color, float width)
{
    return parent->add<Polyline>(std::move(points), color, width);
}

Handle<Shape> newTouchArea(Handle<Group> parent, Rect rect)
{
    auto area = newRect(std::move(parent), rect, Color::rgb(0x000000));
    area->setAlpha(DisplayObject::touchOnlyAlpha);
    return area;
}
