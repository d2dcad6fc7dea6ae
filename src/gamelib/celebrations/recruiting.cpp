/*
 * Builds the card of a servant who joins: glory, figure, clouds, books and name plate, added in
 * that order so that later pieces lie over earlier ones. The servant is resolved first, since the
 * figure, the sum of abilities and the list of books are all drawn from that one copy. Closing the
 * popup stops the sound, hands control to the caller's `onComplete` and then checks the gates for
 * hints.
 */
#include "gamelib/celebrations/celebrations.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/figures/bookIcon.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

using namespace celebration;

constexpr Point gloryAt{stageCenter.x, 470};
constexpr Point figureAt{stageCenter.x, 530};
constexpr Rect booksPanel{30, 880, 720, 1280};
constexpr Rect booksArea{56, 972, 694, 1260};
constexpr float bookHeight = 72;
constexpr Millis fadeTime = 400;

// Positions count from the middle of the row. With the list 638 wide, `left` is -319, so the
// icon's middle is at -281 and the texts start at -241.
void fillBookRow(Handle<Group> row, const Book& book, const AcademyBonus& academy)
{
    constexpr float left = -booksArea.width() / 2;
    const TableSet& tables = serverData().tables();
    const BookRow& facts = tables.row<BookRow>(book.bookID);
    const auto write = [&](std::string text, float size, float width, Point at) {
        return ui::newText({.parent = row,
                            .text = std::move(text),
                            .size = size,
                            .color = gColor::purpleWhite,
                            .fitWidth = width,
                            .x = at.x,
                            .y = at.y,
                            .anchor = anchor::left});
    };
    // Six less than the row height, which leaves a gap between neighbouring plates.
    createPlate({.parent = row, .kind = PlateKind::row, .width = booksArea.width(), .height = bookHeight - 6});
    const auto icon = figures::createBookIcon(row, facts.specialtyID);
    icon->shrinkToFit({56, 56});
    icon->setX(left + 38);
    write(fmt::format("«{}» ур. {}", facts.name, book.bookLV), 22, 300, {left + 78, -14});
    write("Эффект: " + getBookEffectInfo(tables, book, academy), 18, 520, {left + 78, 15})->setAlpha(0.8f);

    // Stars follow the label at a fixed offset: it starts at 71, so the stars stand at 137, 155,
    // 173 and so on. A book of zero stars leaves the label alone.
    const auto rank = write("Ранг: ", 18, 60, {left + 390, -14});
    for (int star = 0; star < facts.star; ++star)
        newImageRect(row, mark::star, {22, 22}, rank->x() + 66 + 18 * static_cast<float>(star), rank->y());
}

// Draws the panel, the line with the sum of abilities above the list, and the list itself with a
// row for each book.
void addBooks(Handle<Group> parent, const Servant& servant)
{
    const ServantStats stats = player::servantStats();
    createPlate({.parent = parent,
                 .kind = PlateKind::panel,
                 .width = booksPanel.width(),
                 .height = booksPanel.height(),
                 .x = booksPanel.center().x,
                 .y = booksPanel.center().y});
    layout::row(
        {ui::newText({.parent = parent, .text = "Сумма способностей", .size = 24, .color = gColor::muted}),
         createNumImg(
             {.parent = parent, .name = "total", .text = numlib::grouped(stats.getBookAttrs(servant).total())})},
        {.gap = 14, .x = stageCenter.x, .y = booksArea.top - 30});
    // The callback keeps its own copies of the books and the academy bonus, because `servant`
    // refers to a local of showRecruitingEffect and `stats` is a local here; references would
    // dangle once those functions return.
    createRowView({.parent = parent,
                   .name = "books",
                   .area = booksArea,
                   .rowNum = static_cast<int>(servant.books.size()),
                   .rowHeight = bookHeight,
                   .passesTaps = true,
                   .createItemFunc = [books = servant.books, academy = stats.academy](Handle<Group> row, int index) {
                       fillBookRow(row, books.at(static_cast<std::size_t>(index)), academy);
                   }});
}

} // namespace

// An owned servant is shown with his current books and levels; one who is not in the record is
// made new from the tables, so the card also works before the award is stored.
Handle<Popup> showRecruitingEffect(const RecruitingOptions& options)
{
    const auto owned = userModel().servants.find(options.servantID);
    const Servant servant =
        owned != userModel().servants.end() ? owned->second : newServant(serverData().tables(), options.servantID);

    // Taps start to count at 410 ms, just after the 400 ms fade, so the card cannot be tapped away
    // while it is still appearing.
    const auto popup = openPopup<Celebration>(
        Options{.name = "recruiting", .dim = 0.6f, .fadeTime = fadeTime, .tapDelay = fadeTime + 10}, theme::gold);
    // The capture starts the sound right here, while the card is being built, and keeps its
    // channel so that closing can stop it.
    popup->onClosed = [onComplete = options.onComplete, channel = gMusic().playEffect("up_bgm")] {
        gMusic().stopChannel(channel);
        tryCall(onComplete);
        using enum Gate;
        // Checked after `onComplete`, so that whatever the caller opens next is already up when
        // the hints are considered.
        gHint().checkTrigger2({outings, tribunal, banquets, alliance, trade, academy, exile, capital});
    };

    const auto panel = popup->panel;
    addGlory(panel, theme::gold, gloryAt);
    // The figure starts 80 below its place and rises to it over 600 ms, from 610 to 530.
    const auto figure = figures::servant::createFullBody(panel, servant);
    figure->setPosition(figureAt + Point{0, 80});
    figure->tween({.y = figureAt.y, .time = 600, .easing = easing::outCubic});
    addClouds(panel, theme::gold, booksPanel.top - 40);
    if (options.showTitle)
        addBanner(panel, theme::red, "Новый советник", {stageCenter.x, 96});
    addBooks(panel, servant);
    // What the books' list lets through closes the card as the mask does.
    panel->onTap([card = Handle<Celebration>(popup)](Point) {
        card->dismiss();
        return true;
    });
    // Added last and centred on the panel's top edge, so that the plate overlaps both the clouds
    // and the books' panel.
    figures::servant::createImageName(addNamePlate(panel, {stageCenter.x, booksPanel.top}), servant.servantID, "name2");
    return popup;
}

} // namespace gUI
