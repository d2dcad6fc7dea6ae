/*
 * Places siblings by the bounds they cover in their parent. `pin` shifts one object along one
 * axis; `lineUp` chains such shifts into a run, and `arrange` adds the other axis for rows and
 * columns. `grid` and `spread` work out a cell for each object and leave the placing to `align`,
 * which pins both axes. Coordinates are the parent's, so objects placed together must share one.
 */
#include "ui/layout.hpp"

#include "engine/text/text.hpp"

namespace layout {
namespace {

/// `&Point::x` or `&Point::y`.
using Axis = float Point::*;

Objects living(Objects objects)
{
    std::erase_if(objects, [](const Object& object) { return !object; });
    return objects;
}

float extent(const Object& object, Axis axis)
{
    const Rect bounds = object->boundsInParent();
    return Point{bounds.width(), bounds.height()}.*axis;
}

/// Moves the object along `axis` until the point at `share` of its extent stands at `at`.
void pin(const Object& object, Axis axis, float share, float at)
{
    // Only the difference is added to the position, so it does not matter where the anchor lies:
    // with bounds from 30 to 70, a share of 0.5 and `at` 100, the object moves by 100 - 30 - 20 =
    // 50.
    const Rect bounds = object->boundsInParent();
    Point position = object->position();
    position.*axis += at - Point{bounds.left, bounds.top}.*axis - share * extent(object, axis);
    object->setPosition(position);
}

void anchorTextAt(const Object& object, float share)
{
    // Has to come before `pin`, which measures the bounds afresh and so makes up for any shift
    // that the new anchor causes.
    if (object.as<Text>())
        object->setAnchor({share, object->anchor().y});
}

void lineUp(const Objects& all, Axis axis, float share, float at, float gap)
{
    const Objects objects = living(all);
    // Starts one gap short, since n objects have n - 1 gaps between them. Widths 40 and 60 with a
    // gap of 20 make 120; centred on 100, the objects begin at 40 and 100.
    float total = -gap;
    for (const Object& object : objects)
        total += extent(object, axis) + gap;
    float next = at - share * total;
    for (const Object& object : objects) {
        if (axis == &Point::x)
            anchorTextAt(object, 0);
        pin(object, axis, 0, next);
        next += extent(object, axis) + gap;
    }
}

Rect arrange(const Objects& objects, const Line& line, Axis along, Axis across)
{
    const Point at{line.x, line.y};
    lineUp(objects, along, line.anchor.*along, at.*along, line.gap);
    std::optional<Rect> covered;
    for (const Object& object : living(objects)) {
        if (across == &Point::x)
            anchorTextAt(object, line.anchor.x);
        pin(object, across, line.anchor.*across, at.*across);
        // The first object's own bounds start the union, so no point outside the objects gets into
        // it.
        covered = covered.value_or(object->boundsInParent()).united(object->boundsInParent());
    }
    return covered.value_or(Rect::at(at, {}));
}

} // namespace

Rect row(const Objects& objects, Line line)
{
    return arrange(objects, line, &Point::x, &Point::y);
}

Rect column(const Objects& objects, Line line)
{
    return arrange(objects, line, &Point::y, &Point::x);
}

Rect grid(const Objects& all, Grid grid)
{
    const Objects objects = living(all);
    if (objects.empty())
        return Rect::at({grid.x, grid.y}, {});
    Size cell = grid.cell;
    if (cell == Size{})
        for (const Object& object : objects)
            cell = {std::max(cell.width, extent(object, &Point::x)), std::max(cell.height, extent(object, &Point::y))};
    const int count = static_cast<int>(objects.size());
    const int columns = std::max(1, grid.columns);
    // Rounds up: 7 objects in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Point step{cell.width + grid.gap, cell.height + grid.gap};
    const Size size{step.x * static_cast<float>(columns) - grid.gap, step.y * static_cast<float>(rows) - grid.gap};
    const Point corner{grid.x - grid.anchor.x * size.width, grid.y - grid.anchor.y * size.height};
    for (int index = 0; index < count; ++index) {
        const int line = index / columns;
        // With 7 objects in 3 columns, 9 - 7 = 2 cells are vacant, so the last row moves right by
        // one step and its single object stands in the middle.
        const int vacant = grid.centersLastRow && line == rows - 1 ? rows * columns - count : 0;
        const Point offset{(static_cast<float>(index % columns) + static_cast<float>(vacant) / 2) * step.x,
                           static_cast<float>(line) * step.y};
        align(objects[static_cast<std::size_t>(index)], Rect::at(corner + offset, cell), anchor::top);
    }
    return Rect::at(corner, size);
}

void spread(const Objects& all, Rect area)
{
    const Objects objects = living(all);
    Rect share = Rect::at({area.left, area.top}, {area.width() / static_cast<float>(objects.size()), area.height()});
    for (const Object& object : objects) {
        align(object, share, anchor::center);
        share = share.moved({share.width(), 0});
    }
}

void align(Object object, Rect area, Point anchor, float margin)
{
    area = area.inset(margin);
    pin(object, &Point::x, anchor.x, area.left + anchor.x * area.width());
    pin(object, &Point::y, anchor.y, area.top + anchor.y * area.height());
}

void center(Object object)
{
    object->setAnchor(anchor::center);
    // The position counts from the parent's origin, so this is the stage's middle only under a
    // parent that stands at the stage's origin.
    object->setPosition(stageCenter);
}

void centerInX(float x, float gap, const Objects& objects)
{
    lineUp(objects, &Point::x, 0.5, x, gap);
}

void leftInX(float x, float gap, const Objects& objects)
{
    lineUp(objects, &Point::x, 1, x, gap);
}

void rightInX(float x, float gap, const Objects& objects)
{
    lineUp(objects, &Point::x, 0, x, gap);
}

void centerInY(float y, float gap, const Objects& objects)
{
    lineUp(objects, &Point::y, 0.5, y, gap);
}

void bottom(Object object, Object above, float gap)
{
    pin(object, &Point::y, 0, above->boundsInParent().bottom + gap);
}

void setY(float y, const Objects& objects)
{
    for (const Object& object : living(objects))
        object->setY(y);
}

} // namespace layout
