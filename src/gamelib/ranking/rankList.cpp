/*
 * Draws a ranking as a table: optional heads, a scrolling list of lines and, if given, the
 * player's own line fixed at the bottom. The constructor divides the width into slots and adds the
 * heads; setLines then fills the space that is left and can be called again with new lines. Heads,
 * listed lines and the own line share the same slots, measured from the middle of a row, and all
 * place their cells through placeCell, which keeps the columns in line. The free functions supply
 * medals, their pictures and the colours by place.
 */
#include "gamelib/ranking/rankList.hpp"

#include "engine/display/image.hpp"
#include "engine/text/text.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

constexpr int medalPlaces = 3;
constexpr float headsHeight = 52, headSize = 21;
constexpr float medalWidth = 116;
constexpr float cellPadding = 8;
// Part of rowHeight, not added to it: a row of 60 has a band of 54.
constexpr float lineGap = 6;

// The lower bound matters as well: a place of 0 means unranked, and rankColor uses place - 1 as an
// index after this test.
bool hasMedal(int place)
{
    return place >= 1 && place <= medalPlaces;
}

std::string bandPath(const std::string& band)
{
    return "assets/image/ranking/" + band + ".png";
}

void addBand(Handle<Group> parent, const std::string& file, Size size)
{
    ui::newSprite9Image({.parent = parent,
                         .name = file + "Band",
                         .path = bandPath(file),
                         .edge = ui::Edge::all(14),
                         .width = size.width,
                         .height = size.height});
}

} // namespace

// Places beyond the medals share one picture, so the number is written over it and shrunk if it is
// wider than 42.
Handle<Group> createRankMedal(Handle<Group> parent, int place, float x, float y)
{
    const auto medal = newGroup(parent, x, y);
    newImage(medal, rankMedalPicture(place));
    if (!hasMedal(place))
        ui::newStrokeText({.parent = medal, .text = numlib::grouped(place), .isBold = true, .fitWidth = 42});
    return medal;
}

// Place 2 gives rank2.png; place 17, like 0, gives rank4.png.
std::string rankMedalPicture(int place)
{
    return fmt::format("assets/image/other/rank{}.png", hasMedal(place) ? place : medalPlaces + 1);
}

std::vector<std::string> podiumPictures(int place)
{
    return hasMedal(place) ? std::vector{rankMedalPicture(place)} : std::vector<std::string>{};
}

Handle<Group> createPlacesHeading(Handle<Group> parent, std::int64_t first, std::int64_t last, float size, int digits)
{
    const auto heading = newGroup(parent);
    layout::row({ui::newStrokeText({.parent = heading,
                                    .text = std::string(russian::bandOfPlacesLead(first, last)),
                                    .size = size,
                                    .color = gColor::golden}),
                 createNumImg({.parent = heading, .text = numlib::spanned(first, last), .imgType = digits})},
                {.gap = placesGap});
    return heading;
}

Color rankColor(int place)
{
    constexpr Color ofMedals[] = {gColor::pink1, gColor::deepYellow, Color::rgb(0xa8dc5a)};
    return hasMedal(place) ? ofMedals[place - 1] : gColor::lightWhite;
}

RankList::RankList(RankListOptions given) : options(std::move(given)), listTop(options.area.top)
{
    float shares = 0;
    for (const RankColumn& column : options.columns)
        shares += column.share;
    const float half = options.area.width() / 2;
    const float halfHeight = (options.rowHeight - lineGap) / 2;
    // The first slot holds the place, the rest is split by share. For a width of 600 and shares 1
    // and 3, 600 - 116 - 8 = 476 is split into 119 and 357: the slots run from -300 to -184, to
    // -65 and to 292, with 8 left over at the right. Slot n belongs to column n - 1.
    const float shared = 2 * half - medalWidth - cellPadding;
    slots.push_back({-half, -halfHeight, medalWidth - half, halfHeight});
    for (const RankColumn& column : options.columns) {
        const float left = slots.back().right;
        slots.push_back({left, -halfHeight, left + shared * column.share / shares, halfHeight});
    }
    // One titled column is enough for the whole row of heads; placeTitle alone doesn't bring it.
    if (std::ranges::any_of(options.columns, [](const RankColumn& column) { return !column.title.empty(); }))
        addHeads();
}

void RankList::addHeads()
{
    const auto heads = newGroup(this, options.area.center().x, options.area.top + headsHeight / 2);
    addBand(heads, "heads", {options.area.width(), headsHeight});
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const std::string& title = slot == 0 ? options.placeTitle : options.columns[slot - 1].title;
        const float room = slots[slot].width() - 2 * cellPadding;
        // A head of several words too long for its column takes two lines rather than shrink to a speck.
        const bool wraps =
            title.find(' ') != std::string::npos && measureText(title, {.size = headSize, .isBold = true}).width > room;
        // A width of 0 keeps the title on one line, shrunk to the room. With wrapping on, it
        // breaks at the room's width and must also fit a height of 52 - 6 = 46.
        placeCell(ui::newText({.parent = heads,
                               .text = title,
                               .size = headSize,
                               .color = gColor::golden,
                               .isBold = true,
                               .lineGap = 0,
                               .fitWidth = room,
                               .fitHeight = wraps ? headsHeight - 6 : 0,
                               .width = wraps ? room : 0}),
                  slot);
    }
    // The list starts 52 + 6 = 58 lower. This adds to listTop, so the heads may be added only
    // once, before setLines reads it.
    listTop += headsHeight + lineGap;
}

// The lines are kept in `options` because the list's callbacks fetch them by index later. The old
// list and own line are removed first, so a second call replaces them.
void RankList::setLines(std::vector<RankLine> lines, std::optional<RankLine> own)
{
    options.lines = std::move(lines);
    list.remove();
    ownLine.remove();
    Rect area{options.area.left, listTop, options.area.right, options.area.bottom};
    if (own) {
        // The own line takes its room from the list. With the bottom at 400 and rows of 60 the
        // list ends at 334 and the own line's middle is at 370.
        area.bottom -= options.rowHeight + lineGap;
        ownLine = newGroup(this, area.center().x, options.area.bottom - options.rowHeight / 2);
        ownLine->setName("own");
        // Set here so that the line gets its own band and colour whatever the caller filled in.
        // Its place is passed on as it is: 0 shows as unranked, while a listed line without a
        // place gets its index + 1.
        own->isOwn = true;
        fillLine(ownLine, *own, own->place);
    }
    list = createRowView({.parent = this,
                          .text = options.text,
                          .area = area,
                          .rowNum = static_cast<int>(options.lines.size()),
                          .rowHeight = options.rowHeight,
                          .isTableView = true,
                          .createItemFunc =
                              [this](Handle<Group> row, int index) {
                                  const RankLine& line = options.lines[index];
                                  row->setName(fmt::format("rank{}", index + 1));
                                  fillLine(row, line, line.place > 0 ? line.place : index + 1);
                              },
                          .picturesOf = [this](int index) { return linePictures(index); }});
    // Called once by hand for the state before any scrolling, then by the listener on the view.
    if (ownLine && options.hidesOwnInView) {
        showOwnWhileOutOfSight();
        list->view->setListener([this](Point) { showOwnWhileOutOfSight(); });
    }
}

void RankList::showOwnWhileOutOfSight()
{
    const auto listed = std::ranges::find_if(options.lines, &RankLine::isOwn);
    // The player isn't among the listed lines, so the fixed line stays visible.
    if (listed == options.lines.end())
        return;
    // The lower edge of the player's row within the list decides. For index 4 and rows of 60 it is
    // 300: a view from 0 to 300 still shows the fixed line, one from 30 to 330 hides it.
    const float bottom = static_cast<float>(listed - options.lines.begin() + 1) * options.rowHeight;
    const Rect seen = list->view->visibleArea();
    ownLine->setVisible(bottom < seen.top || bottom >= seen.bottom);
}

// The player's own band goes before that of a medal place, even if he is first.
std::string RankList::bandOf(const RankLine& line, int place) const
{
    return line.isOwn ? "own" : hasMedal(place) && options.isByPlace ? fmt::format("line{}", place) : "line";
}

// Names the pictures that fillLine will use for this row, so the band, the medal and the fallback
// for the place must follow the same rules there and here. Pictures drawn by a cell's `build` are
// known only from its `pictures`.
std::vector<std::string> RankList::linePictures(int index) const
{
    const RankLine& line = options.lines[index];
    const int place = line.place > 0 ? line.place : index + 1;
    std::vector files{bandPath(bandOf(line, place))};
    if (options.hasMedals)
        files.push_back(rankMedalPicture(place));
    for (const RankCell& cell : line.cells)
        files.insert(files.end(), cell.pictures.begin(), cell.pictures.end());
    return files;
}

void RankList::fillLine(Handle<Group> row, const RankLine& line, int place) const
{
    addBand(row, bandOf(line, place), {options.area.width(), options.rowHeight - lineGap});
    // The line's own colour wins, then green for the player, then the colour of the place.
    const Color color = line.color.value_or(line.isOwn ? gColor::green : rankColor(place));
    const auto addText = [&](const std::string& text, std::size_t slot) {
        const float room = slots[slot].width() - 2 * cellPadding;
        // Several words that would shrink by more than a fifth on one line take two, as a head does.
        const bool wraps =
            text.find(' ') != std::string::npos && measureText(text, {.size = options.size}).width * 0.8f > room;
        // With a room of 100, a text 120 wide counts as 96 and is shrunk on one line; one of 130
        // counts as 104 and is wrapped if it has a space.
        return ui::newStrokeText({.parent = row,
                                  .text = text,
                                  .size = options.size,
                                  .color = color,
                                  .lineGap = 0,
                                  .fitWidth = room,
                                  .fitHeight = wraps ? options.rowHeight - lineGap - 6 : 0,
                                  .width = wraps ? room : 0});
    };
    // A medal needs both a place and hasMedals. Otherwise the slot says "7." or, without a place,
    // the text for the unranked.
    if (place > 0 && options.hasMedals)
        placeCell(createRankMedal(row, place), 0);
    else
        placeCell(addText(place > 0 ? fmt::format("{}.", place) : options.unranked, 0), 0);

    // Stops at the shorter of the two: missing cells leave their columns blank, and cells beyond
    // the columns are ignored.
    for (std::size_t slot = 1; slot < slots.size() && slot <= line.cells.size(); ++slot) {
        const RankCell& cell = line.cells[slot - 1];
        Handle<DisplayObject> placed;
        if (cell.build) {
            // A group of its own lets placeCell shrink and align whatever `build` draws as one
            // object.
            const auto built = newGroup(row);
            cell.build(built, color);
            placed = built;
        } else {
            placed = addText(cell.text, slot);
        }
        if (const std::string& name = options.columns[slot - 1].name; !name.empty())
            placed->setName(name);
        placeCell(placed, slot);
    }
    if (line.onTap)
        gFunc::setTap(row, line.onTap, {.pressedScale = 0.98f});
}

// Pads left and right only. Shrinking comes before aligning, which needs the final size. Slot 0
// has no column and is tested first, since slot - 1 would otherwise run below the start of
// `columns`.
void RankList::placeCell(Handle<DisplayObject> cell, std::size_t slot) const
{
    const Rect& whole = slots[slot];
    const Rect room{whole.left + cellPadding, whole.top, whole.right - cellPadding, whole.bottom};
    cell->shrinkToFit(room.size());
    layout::align(cell, room, slot == 0 ? anchor::center : options.columns[slot - 1].anchor);
}

Handle<RankList> createRankList(const RankListOptions& options)
{
    const auto ranking = options.parent->add<RankList>(options);
    ranking->setName(options.name);
    // The constructor draws no lines, so a list made without this call would show its heads at
    // most.
    ranking->setLines(options.lines, options.own);
    return ranking;
}

} // namespace gUI
