/*
 * Lays the buildings of each kind out in rows, one to a row on level 1 and up to six below, with
 * decor rows closing some levels. The running totals in `last` tie the functions together:
 * curBottomIndex leads from a building to its cell and computePoint back, with levels, rows and
 * positions counted from 1.
 */
#include "scene/home/capital/capitalGrid.hpp"

#include "rules/tables/tableSet.hpp"

#include <algorithm>

namespace capital {
namespace {

constexpr int firstLevelWidth = 1, rowWidth = 6;
constexpr int halfWidth = 3;

int ceilDivision(int total, int each)
{
    return (total + each - 1) / each;
}

/// Residences close levels 2 and 3 and the last with decor; institutes every level from 2 on.
bool endsWithDecor(Kind kind, int level, int levels)
{
    if (kind == Kind::residence)
        return level == 2 || level == 3 || level == levels;
    return level > 1;
}

} // namespace

// Building counts {1, 8, 12} give `last` {1, 4, 7}: levels 2 and 3 take two rows each plus decor.
// A kind without a table row gets an empty grid, which the lookups below can't index.
Grid gridOf(const TableSet& tables, Kind kind)
{
    Grid grid{.kind = kind};
    if (kind == Kind::residence) {
        for (const HouseConfigRow& row : tables.table<HouseConfigRow>())
            grid.nums.push_back(row.houseNum);
    } else if (const MultiResConfigRow* row = tables.table<MultiResConfigRow>().find(static_cast<int>(kind))) {
        for (const ResConfigRow& level : row->resConfig)
            grid.nums.push_back(level.resNum);
    }
    int total = 0;
    for (int level = 1; level <= grid.levels(); ++level) {
        const int width = level == 1 ? firstLevelWidth : rowWidth;
        grid.widths.push_back(width);
        total += ceilDivision(grid.nums[level - 1], width) + (endsWithDecor(kind, level, grid.levels()) ? 1 : 0);
        grid.last.push_back(total);
    }
    return grid;
}

int Grid::levelOfRow(int row) const
{
    for (int level = 1; level <= levels(); ++level)
        if (row <= last[level - 1])
            return row < 1 ? 0 : level;
    return levels();
}

bool Grid::isDecorRow(int row) const
{
    const int level = levelOfRow(row);
    return level > 0 && row == last[level - 1] && endsWithDecor(kind, level, levels());
}

// With `last` {1, 4, 7}, row 6 has one decor row above it and shows 5.
int Grid::shownNumber(int row) const
{
    int decor = 0;
    for (int level = 1; level <= levels() && last[level - 1] < row; ++level)
        decor += endsWithDecor(kind, level, levels()) ? 1 : 0;
    return row - decor;
}

GridCell curBottomIndex(const Grid& grid, GridPoint point)
{
    const int width = grid.widths[point.level - 1];
    const int q = point.position / width, r = point.position % width;
    if (point.level == 1)
        return {q, 1};
    const int base = grid.last[point.level - 2];
    // A full row has no remainder and needs its own case: {2, 6} ends row 2 in column 6, {2, 7}
    // opens row 3.
    return r == 0 ? GridCell{base + q, width} : GridCell{base + q + 1, r};
}

GridPoint computePoint(const Grid& grid, int row, int column)
{
    if (row <= 0)
        return {1, 1};
    if (row <= grid.last[0])
        return {1, row};
    if (row >= grid.lastRow())
        return {grid.levels(), grid.nums.back()};
    const int level = grid.levelOfRow(row);
    if (grid.isDecorRow(row))
        return {level, grid.nums[level - 1]};
    const int width = grid.widths[level - 1];
    const int position = (row - grid.last[level - 2] - 1) * width + column;
    // Empty places snap to the level's last building: row 3, column 4 counts as 10 and becomes 8
    // of 8.
    return {level, std::min(position, grid.nums[level - 1])};
}

int computeRowNum(const Grid& grid, int row)
{
    const int level = std::max(grid.levelOfRow(row), 1);
    const int width = grid.widths[level - 1];
    const int base = level == 1 ? 1 : grid.last[level - 2];
    // Places down to the end of this row. For 8 buildings, row 3 reaches 12, so 6 - 4 leaves 2;
    // the decor row falls below zero and is cut to 0.
    const int filled = level == 1 ? (row - base) * width + width : (row - base) * width;
    const int num = grid.nums[level - 1];
    return filled <= num ? width : std::max(width - (filled - num), 0);
}

GridPoint computeNext(const Grid& grid, GridPoint from, int count)
{
    const int levels = grid.levels();
    // `from` itself counts. Six buildings from {2, 5} use up four on level 2 and end at {3, 2},
    // since 12 + 6 - 16 is 2.
    int left = grid.nums[from.level - 1] - from.position + 1;
    if (from.level == levels && left < count)
        return {levels, grid.nums.back()};
    if (count <= left)
        return {from.level, from.position + count - 1};
    for (int level = from.level + 1; level <= levels; ++level) {
        left += grid.nums[level - 1];
        if (count <= left)
            return {level, grid.nums[level - 1] + count - left};
    }
    return {levels, grid.nums.back()};
}

int jumpX(int level, int column)
{
    if (level == 1)
        return 0;
    return column <= halfWidth ? -1 : 1;
}

} // namespace capital
