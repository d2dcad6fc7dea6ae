/*
 * Keeps a window of map rows, firstRow to lastBuilt, inside one scroll view and grows it in blocks
 * as the player scrolls. A scroll runs through onMapScroll to loadNear, which lets one request for
 * cells run at a time; the answer reaches buildRows, which creates rows, buildings and plates. Row
 * groups and row numbers are placed relative to firstRow, so a change of firstRow has to move them
 * all and the content position too. The numbers stand in a column of their own and are moved along
 * with the map. While isRebuilding is set, moves made by the code load nothing.
 */
#include "scene/home/capital/capitalLevel.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/effects.hpp"
#include "model/timelib.hpp"
#include "scene/home/capital/capitalArt.hpp"
#include "scene/home/capital/capitalWalkers.hpp"
#include "ui/animations.hpp"
#include "ui/gColor.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace capital {
namespace {

// Unscaled units: against the viewport or a content position they are multiplied by currentScale,
// so at scale 0.5 a row takes 75.
constexpr float rowHeight = 150, rowWidth = 1500;
constexpr int blockRows = 30;
constexpr int firstBlockBuildings = 100;
constexpr int rebuildRows = 100;
constexpr float bottomMargin = 200;
constexpr float numbersWidth = 50;
/// The map lies below the top bar; on the overview the notice strip's bar lies below it.
constexpr float mapTop = 250;
/// The entrances, the holdings and the zoom stand below the map, on a footing, and the notice strip's bar under them.
constexpr float overviewHeight = 1080 - mapTop, instituteHeight = 1222 - mapTop;
/// How often what rides on a row follows it, and what it leaves free above and below itself there.
constexpr Millis rideStep = 20;
constexpr float rideMargin = 6;
/// A block built downward that starts the window starts at most so many rows before the map's last.
constexpr int endClamp[] = {20, 12, 13, 11};
/// A jump target this close to the last row is shown at the bottom of the map.
constexpr int nearEnd[] = {0, 6, 6, 5};
// Aims a request at about the middle of the block to come: for rows 20 to 49, loaded above row 50,
// it asks for row 36; for rows 31 to 60, loaded below row 30, for row 45.
constexpr int rowsAboveLoad = 14, rowsBelowLoad = 15;
constexpr float closeScale = 0.9f;
constexpr float presetCentre = -300, presetRight = -600;
constexpr float jumpScroll = 300, jumpBottom = 180;
constexpr Millis highlightTime = 1500;
/// The overview opens at half size, so a holder's name is drawn large enough to read there: about 16 px shown.
constexpr Size holderPlate{204, 46}, topHolderPlate{272, 50};
constexpr float holderSize = 32, holderInset = 8;
/// A point's countdown stands on its building's steps, clear of the roof of the row below.
constexpr float timerY = 2;

constexpr Color ownColor = Color::rgb(0xe9b335), allyColor = Color::rgb(0x4db6f9), otherColor = Color::rgb(0xe4e6e4);

// The middle of a column in unscaled row units: 180, 400 and 620, then 880, 1100 and 1320, with a
// wider gap between the halves. The only building of a row stands at 750.
float columnX(int column, int count)
{
    if (count == 1 && column == 1)
        return rowWidth / 2;
    return column <= 3 ? 180 + (column - 1) * 220.f : 880 + (column - 4) * 220.f;
}

Color colourOf(Relation relation)
{
    switch (relation) {
    case Relation::own: return ownColor;
    case Relation::ally: return allyColor;
    case Relation::other: break;
    }
    return otherColor;
}

/// The zone of a row, numbered from the map's top; decor rows have zones of their own.
int zoneOf(const Grid& grid, int row)
{
    const int level = grid.levelOfRow(row);
    // Tested before the level, so a decor row that ends the map gets 9 and not the number its
    // level would give.
    if (row == grid.lastRow() && grid.isDecorRow(row))
        return 9;
    if (level <= 1)
        return 1;
    if (grid.kind != Kind::residence)
        return grid.isDecorRow(row) ? 3 : 2;
    if (grid.isDecorRow(row))
        return level == 2 ? 3 : 5;
    return level == 2 ? 2 : level == 3 ? 4 : 6;
}

} // namespace

CapitalLevel::CapitalLevel(BattlefieldView& view, LevelOptions options)
    : kind(options.kind),
      view(view),
      currentScale(options.newScale),
      actualIndex(options.actualIndex),
      jumpColumn(options.jumpColumn)
{
    setName("level");
    // From scale 0.85 up the map opens on the half with the target's column: x 0 for columns 1 to
    // 3, -600 for 4 to 6, -300 for level 1. It is set before createView, which reads rememberedX.
    if (kind != Kind::residence && currentScale >= closeScale - 0.05f) {
        const int half = jumpX(options.jumpLevel, options.jumpColumn);
        rememberedX = half == 0 ? presetCentre : half < 0 ? 0 : presetRight;
    }
    createView(options.jumpIndex, Direction::down, Mode::restart);
    if (kind != Kind::residence)
        placeJumpTarget(options);
    // addBuilding has marked the jump target by now. Rows count from 1, so 0 matches none and a
    // later rebuild of that row does not play the effect again.
    actualIndex = 0;
    if (!model().isShowTip && !model().getActivityText().empty()) {
        model().isShowTip = true;
        startTicker();
    }
    view.openSettlementOnce();
    createLevelTop();
    view.renewed.connect(this, [this] { refreshTop(); });
    createLevelPicker(options.jumpLevel);
    if (kind == Kind::residence)
        rebuildNoticeStrip();
    if (kind != Kind::residence)
        every(1000, [this] {
            // Runs over a copy, because a tick that reaches zero erases its own entry; in
            // countdowns itself that would invalidate the iterator and destroy the callback while
            // it runs.
            for (const auto& [cell, tick] : std::map(countdowns))
                tick();
        });
}

float CapitalLevel::viewportHeight() const
{
    return kind == Kind::residence ? overviewHeight : instituteHeight;
}

// Discards the scroll view, the number column and the records of built rows, then builds one
// block. With lastBuilt at 0, buildRows takes a new firstRow even for Mode::extend. isRebuilding
// is false on return, so a caller with more to build or move has to set it again.
void CapitalLevel::createView(int first, Direction direction, Mode mode, int pickedLevel)
{
    isRebuilding = true;
    if (map)
        map.remove();
    if (numbers)
        numbers->parent().remove();
    view.refreshMyHousePlate = nullptr;
    countdowns.clear();
    buildings.clear();
    rows.clear();
    rowNumbers.clear();
    beginsAtTop = false;
    lastBuilt = 0;
    map = newScrollView(this, {.area = {0, mapTop, stageSize.width, mapTop + viewportHeight()},
                               .axes = ScrollAxes::both,
                               .bounces = false,
                               .contentSize = Size{rowWidth * currentScale, 0},
                               .onScroll = [this](Point position) { onMapScroll(position); },
                               // At the window's top or foot the map does not move, and the player still asks for more.
                               .onPushedAtEnd =
                                   [this](Point position) {
                                       if (!isRebuilding)
                                           loadNear(position);
                                   }});
    map->setName("map");
    map->toBack();
    const auto column =
        newContainer(this, {numbersWidth, viewportHeight()}, numbersWidth / 2, mapTop + viewportHeight() / 2);
    column->setName("rowNumbers");
    numbers = newGroup(column, -numbersWidth / 2, -viewportHeight() / 2);
    map->content()->setScale(currentScale);
    numbers->setScale(currentScale);
    buildRows(first, direction, mode);
    map->setContentPosition({rememberedX, 0});
    if (mode == Mode::restart && pickedLevel == 2)
        map->setContentPosition({rememberedX, -rowHeight * currentScale});
    // The group hangs in a column placed by its middle, so half the viewport's height is taken off
    // to line the numbers up with their rows.
    numbers->setY(map->contentPosition().y - viewportHeight() / 2);
    isRebuilding = false;
}

float CapitalLevel::mapBottom() const
{
    return mapTop + viewportHeight();
}

// The row's middle goes through the stage matrix because y, mapTop and mapBottom are stage values.
// A row cut by either edge does not count; at equal distance the upper one wins, as rows are
// walked in order.
std::optional<Rect> CapitalLevel::decorRowNear(float y) const
{
    std::optional<Rect> nearest;
    const float half = rowHeight * currentScale / 2;
    for (const auto& [row, group] : rows) {
        if (!grid().isDecorRow(row))
            continue;
        const float middle = map->content()->stageMatrix().apply(Point{0, group->y() + rowHeight / 2}).y;
        const bool inView = middle - half >= mapTop && middle + half <= mapBottom();
        if (inView && (!nearest || std::abs(middle - y) < std::abs(nearest->center().y - y)))
            nearest = Rect{0, middle - half, stageSize.width, middle + half};
    }
    return nearest;
}

// The search starts from the rider's own y, so it tends to keep its row until that leaves the
// view. With no row in view it hides and keeps its last y. At scale 0.5 a row is 75 high, 63
// within the margins, so a rider 90 high is drawn at 0.7.
void CapitalLevel::rideDecorRows(Handle<DisplayObject> rider, float height)
{
    const auto ride = [this, rider, height] {
        const auto row = decorRowNear(rider->y());
        rider->setVisible(row.has_value());
        if (!row)
            return;
        rider->setY(row->center().y);
        rider->setScale(std::min(1.f, (row->height() - 2 * rideMargin) / height));
    };
    ride();
    rider->every(rideStep, ride);
}

void CapitalLevel::resizeContent()
{
    map->setContentSize(Size{rowWidth * currentScale, (lastBuilt - firstRow + 1) * rowHeight * currentScale});
}

// The kept rows move up by the height of the dropped ones, so the caller has to set the content
// position again or the view jumps. Countdowns and building entries go with their rows, so that no
// tick or redraw reaches a removed group.
void CapitalLevel::dropRowsAbove(int from)
{
    const auto dropped = [from](const auto& entry) { return entry.first.first < from; };
    std::erase_if(countdowns, dropped);
    std::erase_if(buildings, dropped);
    for (auto it = rows.begin(); it != rows.end() && it->first < from; it = rows.erase(it))
        it->second.remove();
    for (auto it = rowNumbers.begin(); it != rowNumbers.end() && it->first < from; it = rowNumbers.erase(it))
        it->second.remove();
    firstRow = from;
    beginsAtTop = from == 1;
    for (const auto& [row, group] : rows)
        group->setY((row - firstRow) * rowHeight);
    for (const auto& [row, number] : rowNumbers)
        number->setY((row - firstRow + 0.5f) * rowHeight);
    resizeContent();
}

// Turns `start` into a range and creates its rows. Downward the range begins at `start`, upward it
// ends there: 50 gives rows 50 to 79 down, 21 to 50 up, cut at the map's ends.
void CapitalLevel::buildRows(int start, Direction direction, Mode mode)
{
    if (kind == Kind::residence && noticeStrip)
        rebuildNoticeStrip();
    const int lastRow = grid().lastRow();
    int from = start, to = start;
    if (direction == Direction::down) {
        // A restart near the end is moved back so that the window is not left with a few rows: of
        // 60 rows with a clamp of 20, a start at 55 becomes 40, and rows 40 to 60 are built.
        if (mode == Mode::restart)
            from = std::max(1, std::min(from, lastRow - endClamp[static_cast<int>(kind)]));
        if (from <= 1) {
            from = 1;
            // From the map's top the block is measured in buildings, not in blockRows: it ends on
            // the row before the hundredth building's.
            const GridPoint hundredth = computeNext(grid(), {1, 1}, firstBlockBuildings);
            to = std::max(1, curBottomIndex(grid(), hundredth).row - 1);
        } else {
            to = from + blockRows - 1;
        }
        to = std::min(to, lastRow);
    } else {
        to = std::max(start, 1);
        from = std::max(1, to - blockRows + 1);
    }
    // An appended block must leave firstRow alone, because the rows already built are placed by
    // it.
    if (mode == Mode::restart || direction == Direction::up || lastBuilt == 0) {
        firstRow = from;
        lastBuilt = from - 1;
    }
    blockFirst = from;
    if (from == 1)
        beginsAtTop = true;
    // Starting past lastBuilt keeps an overlapping range from creating a row twice.
    for (int row = std::max(from, lastBuilt + 1); row <= to; ++row) {
        const auto rowGroup = rows[row] = createRow(row);
        rowGroup->setY((row - firstRow) * rowHeight);
        if (!grid().isDecorRow(row))
            rowNumbers[row] = ui::newStrokeText({.parent = numbers,
                                                 .text = numlib::grouped(grid().shownNumber(row)),
                                                 .size = 34,
                                                 .color = gColor::deepYellow,
                                                 .x = numbersWidth / 2 / currentScale,
                                                 .y = (row - firstRow + 0.5f) * rowHeight});
        lastBuilt = row;
    }
    resizeContent();
    cullRows();
}

Handle<Group> CapitalLevel::createRow(int row)
{
    const auto rowGroup = newGroup(map->content(), 0, 0);
    rowGroup->setName(fmt::format("row{}", row));
    newImageRect(rowGroup, art::zone(kind, zoneOf(grid(), row)), {rowWidth, rowHeight}, rowWidth / 2, rowHeight / 2);
    addRowFigures(rowGroup, kind, zoneOf(grid(), row), row);
    if (grid().isDecorRow(row))
        return rowGroup;
    const int count = computeRowNum(grid(), row);
    for (int column = 1; column <= count; ++column)
        addBuilding(rowGroup, row, column, count);
    return rowGroup;
}

void CapitalLevel::addBuilding(Handle<Group> rowGroup, int row, int column, int count)
{
    const GridPoint point = computePoint(grid(), row, column);
    const GridCell cell{row, column};
    const auto building = newGroup(rowGroup, columnX(column, count), rowHeight - 30);
    building->setName(fmt::format("b{}_{}", row, column));
    const bool isTop = point.level == 1;
    const auto image = newImage(building, art::building(kind, point.level - 1), 0, 0);
    image->setName("image");
    image->setAnchor(anchor::bottom);
    if (isTop)
        image->setScale(1.4f);
    BuildingView& shown = buildings[{row, column}] = {building, image, {}};
    drawPlate(shown, cell);
    gFunc::setTap(building, [this, cell] { tapBuilding(cell); }, {.pressedScale = 0.9f, .normalScale = 1});
    if (actualIndex == row && jumpColumn == column) {
        gUI::createEffectSprite({.parent = building, .name = "battlefield/jumplight", .y = -50, .time = highlightTime});
        animations::zoomObject(building, {.time = 800, .bigScale = 1.1f});
    }
}

// Can run again for a standing building: the old plate and countdown go first, and the image is
// set back because `finish` may have changed it. A building that nobody holds keeps an empty plate
// group.
void CapitalLevel::drawPlate(BuildingView& building, GridCell cell)
{
    if (building.plate)
        building.plate.remove();
    const auto plate = building.plate = newGroup(building.group, 0, 0);
    plate->setName("plate");
    countdowns.erase({cell.row, cell.column});
    const MapCell* held = model().cellAt(kind, cell);
    const GridPoint point = computePoint(grid(), cell.row, cell.column);
    const auto image = building.image;
    image->setPath(art::building(kind, point.level - 1));
    if (!held || !held->isHeld())
        return;
    const Color colour = colourOf(model().judgePer(held->userID, held->areaType));
    if (kind == Kind::residence) {
        const bool isTop = point.level == 1;
        const Size size = isTop ? topHolderPlate : holderPlate;
        newImageRect(plate, art::path(isTop ? "plateBig" : "plate"), size, 0, 14);
        ui::newText({.parent = plate,
                     .name = "holder",
                     .text = held->nickName,
                     .size = holderSize,
                     .color = colour,
                     .fitWidth = size.width - 2 * holderInset,
                     .y = 14});
        // The callback keeps the cell and not the BuildingView, so once that row has left the
        // window redrawBuilding finds nothing and returns.
        if (model().judgePer(held->userID, held->areaType) == Relation::own)
            view.refreshMyHousePlate = [this, cell] { redrawBuilding(cell); };
        return;
    }
    const Seconds end = held->end;
    // Read from the clock at each call, so late ticks do not add up to an error.
    const auto left = [end] { return std::max<Seconds>(end - timelib::getCurTime(), 0); };
    const auto finish = [this, image, plate, point] {
        plate->setVisible(false);
        image->setPath(art::building(kind, point.level - 1, true));
    };
    if (left() <= 0)
        return finish();
    newImage(plate, art::garrison(kind, point.level == 1), 60, -20)->setAnchor(anchor::bottom);
    newImageRect(plate, art::path("plate"), {170, 36}, 0, timerY);
    const auto time = ui::newText(
        {.parent = plate, .name = "time", .text = timelib::format(left()), .size = 22, .color = colour, .y = timerY});
    countdowns[{cell.row, cell.column}] = [this, left, time, finish, cell] {
        if (!time)
            return;
        time->setText(timelib::format(left()));
        if (left() <= 0) {
            finish();
            countdowns.erase({cell.row, cell.column});
        }
    };
}

// A cell outside the window is skipped; its building takes its state from the model when its row
// is built.
void CapitalLevel::redrawBuilding(GridCell cell)
{
    const auto found = buildings.find({cell.row, cell.column});
    if (found != buildings.end() && found->second.group)
        drawPlate(found->second, cell);
}

void CapitalLevel::tapBuilding(GridCell cell)
{
    const GridPoint point = computePoint(grid(), cell.row, cell.column);
    const MapCell* held = model().cellAt(kind, cell);
    if (kind != Kind::residence && held && held->isHeld() && held->end <= timelib::getCurTime())
        return void(gUI::toast("Сбор на этой точке завершён"));
    // GridPoint counts from 1 and BuildingRef from 0: level 3, position 7 becomes 2 and 6.
    const BuildingRef building{.kind = kind, .level = point.level - 1, .position = point.position - 1, .cell = cell};
    model().reqHouseDetail(building, whileShown([this, building] {
                               view.openHouseDetail(building, [this, cell = building.cell] {
                                   refreshTop();
                                   redrawBuilding(cell);
                               });
                           }));
}

void CapitalLevel::onMapScroll(Point position)
{
    rememberedX = position.x;
    if (numbers)
        numbers->setY(position.y - viewportHeight() / 2);
    cullRows();
    // Only the player's own scrolling loads: a flick's flight, a zoom or a jump never does.
    if (!isRebuilding && map->isMovedByPlayer())
        loadNear(position);
}

// y is 0 at the window's top and negative further down, so y >= 0 means the top is reached; the
// foot counts as reached within 200 of the end. The picker is closed first, so it closes even
// while a request is pending.
void CapitalLevel::loadNear(Point position)
{
    if (pickerList)
        closePicker();
    if (isPending)
        return;
    if (position.y >= 0)
        loadAbove();
    else if (map->distanceToEnd() < bottomMargin)
        loadBelow();
}

void CapitalLevel::cullRows()
{
    // Rows out of the viewport are not drawn; one row either side stays, so that nothing appears late.
    const Rect seen = map->visibleArea();
    const float height = rowHeight * currentScale;
    // At scale 0.5, with a view from 310 to 1140, the first row shown is the one at 225 to 300 and
    // the last the one at 1200 to 1275, each just outside the view.
    for (const auto& [row, group] : rows) {
        const float top = static_cast<float>(row - firstRow) * height;
        group->setVisible(top + 2 * height >= seen.top && top - height <= seen.bottom);
    }
}

// Rows cannot be put above firstRow, so the window is built anew around it: with 50 as the first
// row, rows 20 to 49 are built and 50 to 79 appended. Rows further down are given up and load
// again on the way down.
void CapitalLevel::loadAbove()
{
    if (beginsAtTop)
        return;
    isPending = true;
    const int former = firstRow;
    model().reqMap(kind, computePoint(grid(), former - rowsAboveLoad, 1), whileShown([this, former] {
                       isPending = false;
                       createView(former - 1, Direction::up, Mode::extend);
                       // createView has cleared the flag. The next lines append the lower block
                       // and put the former first row at the top of the view, which for 30 rows at
                       // scale 0.5 is y -2250.
                       isRebuilding = true;
                       buildRows(former, Direction::down, Mode::extend);
                       map->setContentPosition({rememberedX, -(former - firstRow) * rowHeight * currentScale});
                       numbers->setY(map->contentPosition().y - viewportHeight() / 2);
                       isRebuilding = false;
                   }),
                   whileShown([this] { isPending = false; }));
}

void CapitalLevel::loadBelow()
{
    if (lastBuilt >= grid().lastRow())
        return;
    // Both callbacks clear this; left set after a failure, it would stop all further loading.
    isPending = true;
    model().reqMap(kind, computePoint(grid(), lastBuilt + rowsBelowLoad, 1), whileShown([this] {
                       isPending = false;
                       if (lastBuilt - firstRow >= rebuildRows) {
                           // Measured before the upper rows go and restored before new ones are
                           // added: the foot is the edge that keeps its distance to the rows on
                           // the screen.
                           const float below = map->distanceToEnd();
                           // Read before the window changes. With a last block of rows 91 to 120,
                           // far from the map's end, the rows above 91 go, those 30 stay, and
                           // building goes on from 121.
                           const int from = blockFirst, next = lastBuilt + 1;
                           // The new window starts with the rows of the last block, which are already built.
                           const int start = std::min(from, grid().lastRow() - endClamp[static_cast<int>(kind)]);
                           isRebuilding = true;
                           if (start >= firstRow)
                               dropRowsAbove(start);
                           else
                               createView(from, Direction::down, Mode::restart);
                           isRebuilding = true;
                           map->setContentPosition({rememberedX, map->endPosition().y + below});
                           buildRows(next, Direction::down, Mode::extend);
                           numbers->setY(map->contentPosition().y - viewportHeight() / 2);
                           isRebuilding = false;
                           return;
                       }
                       buildRows(lastBuilt + 1, Direction::down, Mode::extend);
                   }),
                   whileShown([this] { isPending = false; }));
}

// Corrects for a window that buildRows moved back. Of 60 rows, with a clamp of 12 and a nearEnd of
// 6, target 50 has a window from row 48, so the view goes down 2 rows, 270 at scale 0.9, and row
// 50 is at the top. Target 55 is 5 from the end and is shown at the bottom.
void CapitalLevel::placeJumpTarget(const LevelOptions& options)
{
    const int target = options.actualIndex;
    if (target <= 0)
        return;
    const int lastRow = grid().lastRow();
    const int index = static_cast<int>(kind);
    float y = map->contentPosition().y;
    if (target == 2 || target == 3)
        y -= jumpScroll;
    else if (lastRow - target < nearEnd[index])
        y = map->endPosition().y + jumpBottom * currentScale - jumpBottom * currentScale;
    else if (lastRow - target < endClamp[index])
        y -= (endClamp[index] - (lastRow - target)) * rowHeight * currentScale;
    isRebuilding = true;
    map->setContentPosition({rememberedX, y});
    numbers->setY(map->contentPosition().y - viewportHeight() / 2);
    isRebuilding = false;
}

// Rescales the parents and rebuilds no row. Across, the content at the stage's middle is held;
// down, the content at the viewport's top, so y -300 at scale 0.5 becomes -360 at 0.6.
void CapitalLevel::zoomMap(float newScale)
{
    if (!map)
        return;
    const float old = currentScale;
    const Point at = map->contentPosition();
    const float middle = (stageSize.width / 2 - at.x) / old;
    currentScale = newScale;
    map->content()->setScale(newScale);
    numbers->setScale(newScale);
    resizeContent();
    const float width = rowWidth * newScale, height = (lastBuilt - firstRow + 1) * rowHeight * newScale;
    // The inner std::min keeps the lower bound at 0 or less when the content is smaller than the
    // view, since std::clamp needs its bounds in order.
    const float x = std::clamp(stageSize.width / 2 - middle * newScale, std::min(stageSize.width - width, 0.f), 0.f);
    const float y = std::clamp(at.y * newScale / old, std::min(viewportHeight() - height, 0.f), 0.f);
    isRebuilding = true;
    map->setContentPosition({x, y});
    rememberedX = x;
    numbers->setY(y - viewportHeight() / 2);
    isRebuilding = false;
    cullRows();
}

} // namespace capital
