// Rows, columns and grids of siblings, placed by what they cover, whatever their anchors and scales.
// Empty handles are passed by, so an optional part needs no branch.
#pragma once

#include "engine/display/group.hpp"

#include <concepts>

namespace layout {

using Object = Handle<DisplayObject>;
using Objects = std::vector<Object>;

struct Line {
    float gap = 20;
    float x = 0, y = 0;
    /// Which point of the whole stands at (x, y). It also aligns the objects: `topLeft` gives a column a left edge.
    Point anchor = anchor::center;
};
/// These give what the objects cover afterwards: `column({a, b}, {.y = 40, .anchor = anchor::top}).bottom`.
Rect row(const Objects& objects, Line line = {});
Rect column(const Objects& objects, Line line = {});

struct Grid {
    int columns = 4;
    /// The largest object by default.
    Size cell;
    float gap = 20;
    bool centersLastRow = false;
    float x = 0, y = 0;
    Point anchor = anchor::top;
};
Rect grid(const Objects& objects, Grid grid = {});
/// The row of a grid `columns` wide in which the cell `index` (from 0) stands, as a number to place it by.
template <std::integral Index, std::integral Columns>
float rowOf(Index index, Columns columns)
{
    const auto row = index / columns;
    return static_cast<float>(row);
}

/// Centres each object in its equal share of the width of `area`.
void spread(const Objects& objects, Rect area);
/// Puts the object into a corner, at a side or in the middle of `area`: `align(badge, card, anchor::topRight, 10)`.
void align(Object object, Rect area, Point anchor, float margin = 0);
/// In the middle of the stage.
void center(Object object);

// These move objects along one axis only. A text in a row is anchored at its left, so that it grows to the right.
void centerInX(float x, float gap, const Objects& objects);
/// The row lies to the left of `x`.
void leftInX(float x, float gap, const Objects& objects);
/// The row lies to the right of `x`.
void rightInX(float x, float gap, const Objects& objects);
void centerInY(float y, float gap, const Objects& objects);
/// Puts `object` below `above`.
void bottom(Object object, Object above, float gap = 0);
void setY(float y, const Objects& objects);

} // namespace layout
