/*
 * Lays out the details of one servant in a window, once, from the data handed to the constructor.
 * The parts are placed around a fixed stage rectangle: the owner above it, the figure on its left,
 * the attributes on its right, and the books from its lower edge to the bottom of the window. The
 * book figures are worked out here from the books and the academy of the given detail.
 */
#include "scene/map/rankings/servantDetailPopup.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/bookIcon.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "ui/animations.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace rankings {
namespace {

constexpr int level = 7;
constexpr Size windowSize{690, 1120};
/// Above either of these the servant stands on the grander backdrop.
constexpr int grandLevel = 400, grandHonor = 7;
// Centred at 0, 310, and 644 by 500 in size. The figure stands at x -152; the attributes plate,
// 300 wide around x 162, covers 12 to 312 and so stays inside.
constexpr Rect stageArea{-322, 60, 322, 560};
constexpr float bookRowHeight = 110;
/// The sages stand in a turning light, in place of their animated figures.
constexpr std::array sages{63, 64, 79};

// The servant's books come in groups, and a match in any group is enough. Without a table row for
// the servant the answer is false, so each of his books then gets the foreign mark.
bool isOwnBook(const ServantRow* servant, int bookID)
{
    if (!servant)
        return false;
    return std::ranges::any_of(
        servant->books, [&](const std::vector<int>& group) { return std::ranges::find(group, bookID) != group.end(); });
}

// What one row shows, worked out beforehand so that drawing a row needs neither the tables nor the
// detail.
struct BookLine {
    std::string name;
    Attribute specialty;
    int star = 0;
    int level = 0;
    Amount ability = 0;
    /// Among the books that the servant is born with.
    bool isOwn = true;
};

// The row's origin is its middle: the name stands 22 above it and the stars 22 below. Horizontally
// the row uses the coordinates of the room, so the left edge is usually a negative number and
// offsets are added to it.
void addBookLine(Handle<Group> row, Rect room, const BookLine& line)
{
    // The plate is 8 lower than the row, which leaves a gap between neighbouring plates.
    gUI::createPlate({.parent = row, .kind = gUI::PlateKind::row, .width = room.width(), .height = bookRowHeight - 8});
    const float left = room.left + 20;
    const auto icon = figures::createBookIcon(row, line.specialty);
    icon->setScale(0.8f);
    icon->setPosition({left + 40, 0});
    // Added after the icon, so that the mark lies over its upper right part.
    if (!line.isOwn)
        newImage(row, "assets/image/scene/rank/foreignBook.png", left + 70, -28);
    ui::newText({.parent = row,
                 .text = fmt::format("«{}» ур. {}", line.name, line.level),
                 .size = 24,
                 .fitWidth = 300,
                 .x = left + 100,
                 .y = -22,
                 .anchor = anchor::left});
    const auto stars = figures::createStars(row, line.star, 22);
    stars->setPosition({left + 190, 22});
    // Starts 280 before the right edge and is 260 wide, which leaves the same margin of 20 as on
    // the left.
    gUI::createValueLine({.parent = row,
                          .text = "Способности (" + getSpecialtyName(static_cast<int>(line.specialty)) + "): ",
                          .value = numlib::grouped(line.ability),
                          .width = 260,
                          .x = room.right - 280});
}

} // namespace

ServantDetailPopup::ServantDetailPopup(const ServantDetailInfo& detail)
    : WindowPopup({.name = "servantDetail",
                   .text = getServantName(detail.servantID),
                   .level = level,
                   .width = windowSize.width,
                   .height = windowSize.height})
{
    // The base class is complete at this point, so the helpers can use content and area(). What is
    // added later lies above what was added before.
    addHeader(detail);
    addFigure(detail);
    addAttributes(detail);
    addBooks(detail);
}

void ServantDetailPopup::addHeader(const ServantDetailInfo& detail)
{
    const Rect room = area();
    const auto strip = gUI::createPlate({.parent = content,
                                         .name = "owner",
                                         .kind = gUI::PlateKind::shade,
                                         .width = room.width(),
                                         .height = 52,
                                         .y = 30});
    // The strip is centred on its own origin, so its left edge is at minus half the width, and the
    // text starts 20 inside it.
    ui::newText({.parent = strip,
                 .text = gFunc::withServer(detail.username, detail.qv),
                 .size = 24,
                 .color = gColor::yellow,
                 .fitWidth = 400,
                 .x = -room.width() / 2 + 20,
                 .anchor = anchor::left});
    gUI::createValueLine({.parent = strip,
                          .text = "Номер игрока: ",
                          .value = std::to_string(detail.userID),
                          .size = 22,
                          .width = 220,
                          .x = room.width() / 2 - 230});
}

void ServantDetailPopup::addFigure(const ServantDetailInfo& detail)
{
    // The comparison is strict: level 400 with honour 7 keeps the plain backdrop, while level 401
    // or honour 8 alone brings the grand one.
    const bool isGrand = detail.lv > grandLevel || detail.honorID > grandHonor;
    const auto backdrop = newImageRect(content, isGrand ? "assets/image/bg/bg336.png" : "assets/image/bg/bg307.png",
                                       stageArea.size(), stageArea.center().x, stageArea.center().y);
    backdrop->setName("backdrop");
    // The light is added after the backdrop and before the figure, so that it shines between them.
    if (std::ranges::find(sages, detail.servantID) != sages.end()) {
        const auto light = newImageRect(content, "assets/image/celebration/rays.png", {420, 420}, stageArea.left + 170,
                                        stageArea.center().y - 40);
        light->setAlpha(0.6f);
        animations::circle(light, 12000);
    }
    // The x of 170 from the left edge is shared by the light, the figure and the name ribbon; move
    // them together.
    const auto figure = figures::servant::createFullBody(content, {detail.servantID, detail.skinID});
    figure->setScale(0.62f);
    figure->setPosition({stageArea.left + 170, stageArea.center().y + 10});
    gUI::createPlate({.parent = content,
                      .name = "servantName",
                      .text = getServantName(detail.servantID),
                      .kind = gUI::PlateKind::ribbon,
                      .size = 24,
                      .width = 220,
                      .height = 50,
                      .x = stageArea.left + 170,
                      .y = stageArea.bottom - 36});
    // Honour 0 and 1 show no badge.
    if (detail.honorID > 1)
        tryImage(content, fmt::format("assets/image/servant/honor/{}.png", detail.honorID), stageArea.left + 60,
                 stageArea.top + 60);
}

void ServantDetailPopup::addAttributes(const ServantDetailInfo& detail)
{
    const Attributes& attrs = detail.attributes;
    const auto panel = gUI::createPlate({.parent = content,
                                         .name = "attributes",
                                         .kind = gUI::PlateKind::shade,
                                         .width = 300,
                                         .height = 400,
                                         .x = stageArea.right - 160,
                                         .y = stageArea.center().y});
    // The sum of the attributes comes first, then the four it is shown with. The captions carry
    // their own colon and space.
    const std::pair<std::string, std::string> lines[] = {
        {"Уровень: ", numlib::grouped(detail.lv)},
        {"Хар-ки: ", numlib::Y(attrs.total())},
        {"Мощь: ", numlib::Y(attrs[Attribute::force])},
        {"Интеллект: ", numlib::Y(attrs[Attribute::brains])},
        {"Политика: ", numlib::Y(attrs[Attribute::political])},
        {"Харизма: ", numlib::Y(attrs[Attribute::charm])},
    };
    // Six lines, 60 apart, run from -150 to 150 and so stand evenly about the middle of the plate.
    // A further line would need a new start value to keep them centred.
    float y = -150;
    for (const auto& [caption, value] : lines) {
        gUI::createValueLine(
            {.parent = panel, .text = caption, .value = value, .size = 24, .width = 260, .x = -130, .y = y});
        y += 60;
    }
}

void ServantDetailPopup::addBooks(const ServantDetailInfo& detail)
{
    const Rect room = area();
    const TableSet& tables = serverData().tables();
    // Taken over the whole book list with the academy included, as the ability of each row below
    // is.
    const Amount total = getBookAbilities(tables, detail.books, detail.academy).total();
    gUI::createValueLine({.parent = content,
                          .name = "abilities",
                          .text = "Общие способности: ",
                          .value = numlib::grouped(total),
                          .size = 26,
                          .color = gColor::yellow,
                          .width = room.width() - 40,
                          .x = room.left + 20,
                          .y = stageArea.bottom + 36});
    const auto configs = tables.table<BookRow>();
    const auto* servant = tables.find<ServantRow>(detail.servantID);
    std::vector<BookLine> lines;
    // A book without a table row gets no line. The level shown is the book's own plus what the
    // academy adds: 3 with an addition of 2 appears as 5.
    for (const Book& book : detail.books)
        if (const BookRow* config = configs.find(book.bookID))
            lines.push_back({.name = config->name,
                             .specialty = config->specialtyID,
                             .star = config->star,
                             .level = book.bookLV + getHanlinBookLV(detail.academy, book.bookID),
                             .ability = getBookAbility(tables, book, detail.academy),
                             .isOwn = isOwnBook(servant, book.bookID)});
    // The count is that of the lines kept, not of the books, so an index handed to the callback
    // fits the vector. The callback holds copies of room and lines because it may run after this
    // method has returned.
    gUI::createRowView({.parent = content,
                        .name = "books",
                        .area = {room.left, stageArea.bottom + 70, room.right, room.bottom},
                        .rowNum = static_cast<int>(lines.size()),
                        .rowHeight = bookRowHeight,
                        .createItemFunc = [room, lines](Handle<Group> row, int index) {
                            addBookLine(row, room, lines[static_cast<std::size_t>(index)]);
                        }});
}

} // namespace rankings
