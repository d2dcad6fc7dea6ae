#include "scene/home/capital/capitalGrid.hpp"

#include "support/sampleTables.hpp"

#include <gtest/gtest.h>

namespace {

using namespace capital;

// An institute of 1, 10 and 13 points: row 1 the top point; rows 2 and 3 the ten, row 4 decor; rows 5 to 7 the
// thirteen, row 8 decor.
Grid institute()
{
    const Tables snapshot = sampleTables(json(R"({"multiResConfig": [[1, [[1, 1, 100, 10, 4], [10, 2, 100, 10, 4],
                                                                          [13, 3, 100, 10, 4]]]]})"));
    return gridOf(*snapshot, Kind::culture);
}

TEST(CapitalGrid, LevelsEndInTheirRowsAndInstitutesInDecor)
{
    const Grid grid = institute();
    EXPECT_EQ(grid.last, (std::vector{1, 4, 8}));
    EXPECT_TRUE(grid.isDecorRow(4));
    EXPECT_FALSE(grid.isDecorRow(3));
    EXPECT_EQ(grid.shownNumber(5), 4);

    const Tables residences =
        sampleTables(json(R"({"houseConfig": [[0, 1, 1, 1], [1, 6, 1, 1], [2, 7, 1, 1], [3, 6, 1, 1]]})"));
    // Residences close levels 2 and 3 and the last with decor.
    EXPECT_EQ(gridOf(*residences, Kind::residence).last, (std::vector{1, 3, 6, 8}));
}

TEST(CapitalGrid, RowsTurnIntoBuildingsAndBack)
{
    const Grid grid = institute();
    const struct {
        int row, column;
        GridPoint point;
    } cases[] = {
        {0, 3, {1, 1}},
        {1, 5, {1, 1}},
        {2, 1, {2, 1}},
        {3, 4, {2, 10}},
        // A decor row, and the map's last row, give the last building of their level.
        {4, 2, {2, 10}},
        {6, 1, {3, 7}},
        {8, 1, {3, 13}},
    };
    for (const auto& [row, column, point] : cases)
        EXPECT_EQ(computePoint(grid, row, column), point) << row << " " << column;
    EXPECT_EQ(curBottomIndex(grid, {2, 10}), (GridCell{3, 4}));
    EXPECT_EQ(curBottomIndex(grid, {3, 6}), (GridCell{5, 6}));
    EXPECT_EQ(curBottomIndex(grid, {3, 7}), (GridCell{6, 1}));
    // The last row of a level holds only what is left of it.
    EXPECT_EQ(computeRowNum(grid, 2), 6);
    EXPECT_EQ(computeRowNum(grid, 3), 4);
    EXPECT_EQ(computeRowNum(grid, 7), 1);
    EXPECT_EQ(computeRowNum(grid, 1), 1);
}

TEST(CapitalGrid, WalkingOnNeverPassesTheLastBuilding)
{
    const Grid grid = institute();
    EXPECT_EQ(computeNext(grid, {2, 3}, 1), (GridPoint{2, 3}));
    EXPECT_EQ(computeNext(grid, {2, 3}, 8), (GridPoint{2, 10}));
    EXPECT_EQ(computeNext(grid, {2, 3}, 9), (GridPoint{3, 1}));
    EXPECT_EQ(computeNext(grid, {1, 1}, 100), (GridPoint{3, 13}));
    EXPECT_EQ(computeNext(grid, {3, 12}, 5), (GridPoint{3, 13}));
    EXPECT_EQ(jumpX(1, 5), 0);
    EXPECT_EQ(jumpX(3, 3), -1);
    EXPECT_EQ(jumpX(3, 4), 1);
}

} // namespace
