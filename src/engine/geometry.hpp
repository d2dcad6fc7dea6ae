// Points, rectangles, transforms and colours. Lengths are in stage units, y grows downward, angles are in degrees.
#pragma once

#include <algorithm>
#include <cstdint>

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

/// The content area; the window shows it whole, between bands where the proportions differ.
constexpr Size stageSize{750, 1334};
constexpr Point stageCenter{stageSize.width / 2, stageSize.height / 2};

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect at(Point corner, Size size)
    {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    static constexpr Rect around(Point center, Size size)
    {
        return at({center.x - size.width / 2, center.y - size.height / 2}, size);
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    /// Edges included.
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool overlaps(Rect other) const { return !intersected(other).isEmpty(); }
    constexpr Rect moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect inset(float by) const { return {left + by, top + by, right - by, bottom - by}; }
    constexpr Rect intersected(Rect o) const
    {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    constexpr Rect united(Rect o) const
    {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    bool operator==(const Rect&) const = default;
};

constexpr Rect stageRect = Rect::at({}, stageSize);

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Matrix placing(Point position, Point scale = {1, 1}, float rotation = 0);

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the transformed one.
    Rect apply(Rect rect) const;
    /// A transform that flattens the plane has no inverse; it gives one that sends every point far away.
    Matrix inverted() const;

    bool operator==(const Matrix&) const = default;

    /// `inner` first, then this.
    constexpr Matrix operator*(const Matrix& inner) const
    {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

/// Components from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb(std::uint32_t rrggbb, float alpha = 1)
    {
        const auto part = [=](int shift) { return static_cast<float>(rrggbb >> shift & 0xff) / 255; };
        return {part(16), part(8), part(0), alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// Named anchors: the share of an object's width and height that lies left of and above its position.
namespace anchor {
constexpr Point topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
constexpr Point left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
constexpr Point bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
} // namespace anchor
