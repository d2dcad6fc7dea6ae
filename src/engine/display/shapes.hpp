// Filled and stroked shapes: rectangles, rounded rectangles, circles and polylines.
#pragma once

#include "engine/display/group.hpp"

class Shape : public DisplayObject {
public:
    /// A `cornerRadius` of half the size makes a circle.
    Shape(Size size, float cornerRadius, Color fill);

    Color fill() const { return top; }
    void setFill(Color color) { setGradient(color, color); }
    void setGradient(Color atTop, Color atBottom);
    void setStroke(Color color, float width);

    void setSize(Size newSize) override { change(size, newSize); }
    Rect localBounds() const override { return anchored(size); }
    void paint(Painter& painter) const override;

private:
    Size size;
    float radius;
    Color top, bottom, stroke;
    float strokeWidth = 0;
};

/// Its points are in its own coordinates; it has no anchor.
class Polyline : public DisplayObject {
public:
    Polyline(std::vector<Point> points, Color color, float width);

    void append(Point point);
    void setStroke(Color newColor, float width);

    Rect localBounds() const override;
    void paint(Painter& painter) const override;

private:
    std::vector<Point> points;
    Color color;
    float strokeWidth;
};

Handle<Shape> newRect(Handle<Group> parent, Rect rect, Color fill = {});
Handle<Shape> newRoundedRect(Handle<Group> parent, Rect rect, float cornerRadius, Color fill = {});
Handle<Shape> newCircle(Handle<Group> parent, Point center, float radius, Color fill = {});
Handle<Polyline> newLine(Handle<Group> parent, std::vector<Point> points, Color color = {}, float width = 1);
/// An invisible rectangle that takes touches.
Handle<Shape> newTouchArea(Handle<Group> parent, Rect rect);
