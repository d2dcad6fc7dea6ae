/*
 * Builds the cells for a list of awards, pads them with empty frames as the options ask and lays
 * them out as a grid about its own centre. When there are more rows than maxRows, the finished
 * grid is moved into a scrolling window.
 */
#include "gamelib/awards/awardGrid.hpp"

#include "engine/lists/scrollView.hpp"
#include "model/names.hpp"
#include "ui/building.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace gUI {

AwardGrid::AwardGrid(const AwardGridOptions& asked)
{
    // A frame that shows its amount shows no award of nothing.
    AwardGridOptions options = asked;
    // This must come before the count below, so that dropped awards leave no hole and take no row.
    if (options.showsAmount)
        std::erase_if(options.awards, gFunc::isNothing);
    const int given = static_cast<int>(options.awards.size());
    // Rounds up: 7 awards in 5 columns give (7 + 4) / 5 = 2 rows. With fillsRows that makes 10
    // cells, without it 7, and with `rows` at 3 it makes 15. The columns must not be 0.
    const int rows = std::max(options.rows, (given + options.columns - 1) / options.columns);
    const int count = options.fillsRows || options.rows > 0 ? rows * options.columns : given;
    const auto holder = newGroup(this);
    for (int index = 0; index < count; ++index) {
        const AwardCellOptions cell{.parent = holder,
                                    .name = fmt::format("award{}", index + 1),
                                    .award = index < given ? options.awards[index] : AwardEntry{},
                                    .showsAmount = options.showsAmount,
                                    .hasGlow = options.hasGlow,
                                    .size = options.size};
        cells.push_back(options.opensDetail ? createIconWithNum(cell) : createIconWithNumNotTap(cell));
    }
    const Rect covered =
        layout::grid({cells.begin(), cells.end()}, {.columns = options.columns,
                                                    .gap = options.gap,
                                                    .centersLastRow = options.anchor.x == anchor::center.x,
                                                    .anchor = anchor::center});
    if (options.maxRows == 0 || rows <= options.maxRows)
        return;

    // A third of the next row shows, which tells that there is more; the margin is the room of the glows.
    const float margin = options.size / 8;
    // For 2 rows of size 100 and gap 16 this is 2 * 116 + 33 = 265.
    const float height = static_cast<float>(options.maxRows) * (options.size + options.gap) + options.size / 3;
    const Rect window = Rect::around({}, {covered.width() + 2 * margin, height + margin});
    const auto view = newScrollView(this, {.area = window, .padding = {margin, margin, margin, margin}});
    view->content()->insert(holder);
    // The grid was laid out about its centre, so its left and top are negative; this brings its
    // corner to the content's origin.
    holder->setPosition(-covered.left, -covered.top);
    fixBounds(window);
}

void AwardGrid::closeLight()
{
    for (const auto& cell : cells)
        cell->setGlow(false);
}

void AwardGrid::setClaimed(bool isClaimed)
{
    for (const auto& cell : cells)
        cell->setClaimed(isClaimed);
}

Handle<AwardGrid> createAwardGrid(const AwardGridOptions& options)
{
    return ui::place<AwardGrid>(options, options);
}

Handle<AwardGrid> createAwardIconTable(Handle<Group> parent, const Awards& awards, int rows, float spacing)
{
    // Spacing counts from one cell's middle to the next, so the cell's size is taken off to get
    // the gap.
    constexpr float size = 0.87f * iconSize;
    return createAwardGrid({.parent = parent, .awards = awards, .rows = rows, .size = size, .gap = spacing - size});
}

} // namespace gUI
