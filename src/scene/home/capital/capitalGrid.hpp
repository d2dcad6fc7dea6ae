// How each kind's buildings are laid out in map rows: level 1 one to a row, the others six to a row, some levels
// followed by a row of decor. Nothing holds a whole level; any row is turned into its buildings here.
#pragma once

#include "rules/capitalRules.hpp"

#include <vector>

class TableSet;

namespace capital {

/// A building in the arithmetic's terms: level and position both from 1.
struct GridPoint {
    int level = 1;
    int position = 1;

    bool operator==(const GridPoint&) const = default;
};

/// A place on the map: row from 1 and column from 1.
struct GridCell {
    int row = 1;
    int column = 1;

    bool operator==(const GridCell&) const = default;
};

struct Grid {
    Kind kind = Kind::residence;
    /// By level from 1, at index level - 1: the buildings, the buildings per row, and the level's last row.
    std::vector<int> nums, widths, last;

    int levels() const { return static_cast<int>(nums.size()); }
    int lastRow() const { return last.empty() ? 0 : last.back(); }
    /// The level whose rows include `row`; 0 above the map.
    int levelOfRow(int row) const;
    /// A row without buildings, at the end of its level.
    bool isDecorRow(int row) const;
    /// The row's number less the decor rows above it.
    int shownNumber(int row) const;
};

/// Built from the tables anew at each entry.
Grid gridOf(const TableSet& tables, Kind kind);

GridCell curBottomIndex(const Grid& grid, GridPoint point);
/// A row above the map gives the first building, a decor row or the last row the last building of its level.
GridPoint computePoint(const Grid& grid, int row, int column);
/// How many buildings stand in a row.
int computeRowNum(const Grid& grid, int row);
/// The `count`-th building in map order, counting `from` as the first, and never past the last.
GridPoint computeNext(const Grid& grid, GridPoint from, int count);
/// Which half of the map holds the column: 0 on level 1, -1 for columns 1 to 3, 1 for 4 to 6.
int jumpX(int level, int column);

} // namespace capital
