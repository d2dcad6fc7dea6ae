/*
 * Draws a board of rankings in three strips: tabs on top, the table of lines, and the player's own
 * place and score at the foot. A tap goes through select(), which records the tab, tells the event
 * and calls refresh(); that hands the event's request a completion, and the answer reaches show(),
 * which replaces the contents of `lines`. Until then the former lines stay up. The background and
 * the tab buttons are built once, outside `lines`, so a redraw leaves them alone.
 */
#include "gamelib/eventPanels/rankBoard.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/tableView.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "ui/gColor.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace eventPanels {
namespace {

// The list gets what the tabs and the foot leave: on a board 400 high it runs from 52 to 360, room
// for eight whole lines of 36 and part of a ninth.
constexpr float tabHeight = 52;
constexpr float lineHeight = 36;
constexpr float footHeight = 40;
/// The player's own line keeps this far within the board's frame at its sides, and is raised this much off its foot.
constexpr float footInset = 16, footRise = 7;
/// Of a line's width, what its place and name may take; its score has the rest.
constexpr float nameShare = 0.55f, scoreGap = 24;
constexpr std::string_view background = "assets/eventPanels/boardBg.png";
constexpr gUI::Btn tabButton = gUI::Btn::lacquer;
constexpr std::string_view noneYet = "Пока никто не получил баллов";

} // namespace

// A given `ownServer` settles the colour by itself and `place` is then ignored: with ownServer 7,
// a first place from server 9 is `warning`, not red. Without it, places outside 1 to 3 share
// `lightWhite`.
Color lineColor(std::optional<int> ownServer, int place, const BoardLine& line)
{
    if (ownServer)
        return line.player.server == *ownServer ? gColor::blue : gColor::warning;
    switch (place) {
    case 1: return gColor::red;
    case 2: return gColor::deepYellow;
    case 3: return gColor::green;
    default: return gColor::lightWhite;
    }
}

std::vector<std::string> rankBoardPictures()
{
    return {std::string(background), gUI::buttonPicture(tabButton)};
}

RankBoard::RankBoard(RankBoardOptions givenOptions) : options(std::move(givenOptions))
{
    setName("rankBoard");
    const Rect area = options.area;
    setPosition({area.left, area.top});
    newImageRect(this, background, {area.width(), area.height()}, area.width() / 2, area.height() / 2);
    // The maximum keeps the divisor at 1 when there are no tabs. On a board 600 wide with two tabs
    // each has 300: the buttons are 284 wide, placed at 150 and 450.
    const float tabWidth = area.width() / static_cast<float>(std::max<std::size_t>(options.tabs.size(), 1));
    for (std::size_t index = 0; index < options.tabs.size(); ++index) {
        const int tab = static_cast<int>(index) + 1;
        gUI::createCommonButton({.parent = this,
                                 .name = fmt::format("boardTab{}", tab),
                                 .text = options.tabs[index].caption,
                                 .btnType = tabButton,
                                 .width = tabWidth - 16,
                                 .height = tabHeight - 8,
                                 .x = tabWidth * (static_cast<float>(index) + 0.5f),
                                 .y = tabHeight / 2,
                                 .onRelease = [this, tab] { select(tab); }});
    }
    // Must exist before refresh(), since an answer is drawn into it.
    lines = add<Group>();
    refresh();
}

void RankBoard::select(int tab)
{
    // A tab whose answer was lost or refused may be asked again.
    if (tab == options.selected && tab == drawnTab)
        return;
    // Set first, because refresh() picks the request by it. While the tab is still undrawn, a
    // repeated tap calls onSelect again with the same number.
    options.selected = tab;
    if (options.onSelect)
        options.onSelect(tab);
    refresh();
}

void RankBoard::refresh()
{
    // A `selected` of 0 gives -1, which becomes a huge unsigned number, so the one comparison
    // below rejects numbers both under and over the range.
    const std::size_t index = static_cast<std::size_t>(options.selected - 1);
    if (index >= options.tabs.size() || !options.tabs[index].reqRanking)
        return;
    options.tabs[index].reqRanking(whileShown([this](const BoardRanking& ranking) { show(ranking); }),
                                   whileShown([this] { refresh(); }));
}

// Needs `selected` to name an existing tab, since it indexes `tabs` directly; refresh() checks
// this before it sends a request.
void RankBoard::show(const BoardRanking& ranking)
{
    lines->removeChildren();
    drawnTab = options.selected;
    const Rect area = options.area;
    const BoardTab& tab = options.tabs[static_cast<std::size_t>(options.selected - 1)];
    if (ranking.lines.empty() && !options.emptyText.empty()) {
        ui::newText({.parent = lines,
                     .name = "empty",
                     .text = options.emptyText,
                     .size = 22,
                     .color = gColor::green,
                     .x = area.width() / 2,
                     .y = (tabHeight + area.height()) / 2});
        return;
    }
    // The row builder is handed to the table view and shares ownership of the lines, so it does
    // not rely on `ranking`, a reference good only for this call; copies of the builder share one
    // vector.
    const auto shared = std::make_shared<std::vector<BoardLine>>(ranking.lines);
    const float width = area.width() - 40;
    const Rect listArea{20, tabHeight, 20 + width, area.height() - footHeight};
    if (ranking.lines.empty())
        gUI::createEmptyNotice({.parent = lines,
                                .text = std::string(noneYet),
                                .width = width,
                                .height = listArea.height(),
                                .x = listArea.center().x,
                                .y = listArea.center().y});
    newTableView(lines, {.area = listArea,
                         .rowCount = static_cast<int>(shared->size()),
                         .rowHeight = lineHeight,
                         .buildRow = [shared, width, scoreText = tab.scoreText](Handle<Group> row, int index) {
                             const BoardLine& line = (*shared)[static_cast<std::size_t>(index)];
                             row->setName(fmt::format("boardLine{}", index + 1));
                             const Color color = line.isOwn ? gColor::green : gColor::lightWhite;
                             const std::string name =
                                 line.server.empty() ? line.name : line.name + " (" + line.server + ")";
                             // Built before the score because its measured width sets the score's
                             // share. With `width` 560 a name gets at most 308, leaving the score
                             // 560 - 8 - 308 - 24 = 220; a name 100 wide leaves 428.
                             const auto shownName = ui::newText({.parent = row,
                                                                 .text = fmt::format("{}. {}", index + 1, name),
                                                                 .size = 20,
                                                                 .color = color,
                                                                 .fitWidth = width * nameShare,
                                                                 .x = 4,
                                                                 .y = lineHeight / 2,
                                                                 .anchor = anchor::left});
                             ui::newText({.parent = row,
                                          .text = scoreText + ": " + numlib::grouped(line.score),
                                          .size = 20,
                                          .color = color,
                                          // The score takes what a short name leaves of the line.
                                          .fitWidth = width - 8 - shownName->width() - scoreGap,
                                          .x = width - 4,
                                          .y = lineHeight / 2,
                                          .anchor = anchor::right});
                         }});
    gUI::createFigureRow({.parent = lines,
                          .name = "ownScore",
                          .figures = {{{"Моё место: "}, {ranking.ownPlace, gColor::green}},
                                      {{tab.scoreText + ": "}, {numlib::grouped(ranking.ownScore), gColor::green}}},
                          .size = 20,
                          .width = width - 2 * footInset,
                          .x = area.width() / 2,
                          .y = area.height() - footHeight / 2 - footRise});
}

Handle<RankBoard> createRankBoard(RankBoardOptions options)
{
    // Copied out first, because `options`, with the handle in it, is moved from in the very call
    // that uses the parent.
    const Handle<Group> parent = options.parent;
    return parent->add<RankBoard>(std::move(options));
}

} // namespace eventPanels
