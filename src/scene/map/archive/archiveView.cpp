/*
 * Draws the achievements two to a row, in the order the view model gives. `create` builds the
 * frame and the list, whose callback turns a row index into one or two ids, and `addCell` reads
 * their progress and state from the model at that moment. Cells hold no state of their own:
 * closing the stage popup reloads the list, and that is how a claim made there becomes visible.
 */
#include "scene/map/archive/archiveView.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/map/archive/stagePopup.hpp"
#include "ui/circleProgress.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace archive {
namespace {

constexpr float rowHeight = 200;
// Two cells and the gap of 10 make 700, with centres at -177.5 and 177.5. The text runs from -30
// to 155 and so stays within the half width of 172.5.
constexpr float cellWidth = 345;
constexpr float iconX = -100;
constexpr float textX = -30, textWidth = 185;

} // namespace

void ArchiveView::create()
{
    const auto frame = gUI::createScreenFrame({.parent = this, .text = "Достижения", .path = std::string(backdrop)});
    const auto& order = model().order();
    list = gUI::createRowView({.parent = frame->content,
                               .name = "achievements",
                               .text = "Достижений пока нет",
                               .area = gUI::ScreenFrame::area,
                               .rowNum = static_cast<int>((order.size() + 1) / 2),
                               .rowHeight = rowHeight,
                               .createItemFunc = [this](Handle<Group> row, int index) {
                                   // With 7 achievements there are 4 rows; row 3 finds index 6 but
                                   // not 7, and its right half stays empty.
                                   const auto& ids = model().order();
                                   for (int side = 0; side < 2; ++side)
                                       if (const auto at = static_cast<std::size_t>(2 * index + side); at < ids.size())
                                           addCell(row, ids[at], (side - 0.5f) * (cellWidth + 10));
                               }});
}

// `achieveID` must be in both the table and the model's rows; ids from `order()` are, because the
// model drops unknown ones on entry.
void ArchiveView::addCell(Handle<Group> row, int achieveID, float x)
{
    const AchieveRow& achieve = serverData().table<AchieveRow>().at(achieveID);
    const AchievementRow& progress = model().row(achieveID);
    const NextStage next = model().getArchiveLevel(achieveID);
    const State state = model().getIndexIsAward(achieveID);

    const auto cell = newGroup(row, x, 0);
    cell->setName(fmt::format("achievement{}", achieveID));
    gUI::createPlate({.parent = cell, .kind = gUI::PlateKind::card, .width = cellWidth, .height = rowHeight - 14});
    // The ring shows stages claimed, not progress towards the next: 2 of 5 give 40. A complete
    // achievement is set to 100 outright, which also covers one without stages, and the `max`
    // keeps the divisor from being zero.
    const auto ring = ui::newCircleProgress(
        {.parent = cell,
         .value = state == State::complete ? 100.f
                                           : 100.f * static_cast<float>(progress.claimed) /
                                                 static_cast<float>(std::max<std::size_t>(achieve.reward.size(), 1)),
         .x = iconX});
    ring->setScale(1.3f);
    ui::newButton({.parent = cell,
                   .name = "open",
                   .path = fmt::format("assets/image/archive/icon{}.png", achieveID),
                   .x = iconX,
                   .onRelease = [this, achieveID] {
                       add<StagePopup>(model(), achieveID)->onClosed = whileShown([this] { refreshContent(); });
                   }});
    // A finished achievement has no next goal, so the picture replaces title and count, and no red
    // dot is set.
    if (state == State::complete) {
        newImage(cell, "assets/image/archive/complete.png", textX + textWidth / 2, 0)->setName("complete");
        return;
    }
    layout::column({ui::newText({.parent = cell,
                                 .text = achieve.title,
                                 .size = 20,
                                 .color = gColor::blueGray,
                                 .align = Align::left,
                                 .width = textWidth}),
                    ui::newText({.parent = cell,
                                 .name = "progress",
                                 .text = ArchiveViewModel::progressText(achieveID, progress.progress, next.target),
                                 .size = 19,
                                 .color = state == State::claimable ? gColor::green : gColor::warning,
                                 .align = Align::left,
                                 .width = textWidth})},
                   {.gap = 10, .x = textX, .anchor = anchor::left});
    gUI::setRedDot(cell, state == State::claimable, Point{cellWidth / 2 - 20, -rowHeight / 2 + 24});
}

} // namespace archive
