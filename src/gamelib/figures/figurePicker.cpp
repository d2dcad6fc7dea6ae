/*
 * Lets the player choose a figure from a grid of portraits and shows the choice in a large
 * preview. Selecting a tab rebuilds the grid and picks one of its figures by chance; a tap on a
 * cell goes through the same `choose`, which moves the golden frame and slides the preview. The
 * constructor selects the first tab as its last step, so a figure is there from the start.
 */
#include "gamelib/figures/figurePicker.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "util/random.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace gUI {
namespace {

constexpr int figuresPerTab = 10;
// One entry for each tab, in the order of the tab bar: figures 1 to 10, then 1001 to 1010.
constexpr std::array firstFigureIDs{1, 1001};

// Left, top, right and bottom: the panel begins at 780 and overlaps the preview's foot by 10.
constexpr Rect previewArea{0, 104, 750, 790};
constexpr float previewScale = 1.6f;
constexpr float previewY = 235;
/// The picker's panel runs past the sides, and ends at the foot of the stage.
constexpr float panelTop = previewArea.bottom - 10;
constexpr float slideDistance = 616;
constexpr Millis slideTime = 100;
constexpr float tabsY = 752;
constexpr float gridTop = 806;
constexpr float portraitScale = 0.6f;
constexpr float portraitY = 134;
constexpr Size cellSize{126, 126};

std::string cellName(int id)
{
    return fmt::format("figure{}", id);
}

/// A face is offered in the robe that the player wears everywhere else: the office's, and for a role not yet created
/// the first office's, which it starts in.
int robeOnOffer()
{
    return std::max(1, figures::ownLook().officeLV);
}

} // namespace

FigurePicker::FigurePicker()
{
    preview = newContainer(this, previewArea.size(), previewArea.center().x, previewArea.center().y);
    createPlate({.parent = this,
                 .kind = PlateKind::panel,
                 .width = stageSize.width + 80,
                 .height = stageSize.height - panelTop,
                 .x = stageCenter.x,
                 .y = panelTop,
                 .anchor = anchor::top});
    grid = newGroup(this);
    // Comes last because the selection runs `showTab`, which needs `grid` and `preview` to exist.
    createTabBar({.parent = this,
                  .tabs = {{"men", "Мужчина"}, {"women", "Женщина"}},
                  .width = 400,
                  .x = 20,
                  .y = tabsY,
                  .anchor = anchor::left,
                  .onSelect = [this](int tab) { showTab(firstFigureIDs.at(tab)); }})
        ->select(0);
}

void FigurePicker::showTab(int firstID)
{
    // This removes the golden frame too, so `highlight` must be set anew below before `choose`
    // moves it.
    grid->removeChildren();
    layout::Objects cells;
    for (int id = firstID; id < firstID + figuresPerTab; ++id) {
        const auto cell = createPlate({.parent = grid, .width = cellSize.width, .height = cellSize.height});
        const auto portrait = figures::createFullBody(newContainer(cell, cell->inner(6).size()), id, robeOnOffer());
        portrait->setScale(portraitScale);
        portrait->setY(portraitY);
        // The name is how `choose` finds the cell again.
        gFunc::setTap(cell, [=, this] { choose(id); }, {.name = cellName(id), .pressedScale = 0.95f});
        cells.push_back(cell);
    }
    layout::grid(cells, {.columns = figuresPerTab / 2, .gap = 16, .x = stageCenter.x, .y = gridTop});

    // Drawn around its own origin and inside `grid`, so it can take a cell's position unchanged.
    // It has no fill and leaves the portrait visible.
    const auto frame = newRoundedRect(grid, Rect::around({}, cellSize), 10, gColor::black.withAlpha(0));
    frame->setStroke(gColor::golden, 5);
    highlight = frame;
    choose(static_cast<int>(gRandom().between(firstID, firstID + figuresPerTab - 1)));
}

void FigurePicker::choose(int id)
{
    // A tap on the figure already shown must not slide it out and in again.
    if (id == chosenID)
        return;
    // Within a tab the ids decide: from 3 to 7 the new figure enters from the right, from 7 to 3
    // from the left. Ids of different tabs are at least 991 apart, so a change of tab counts as
    // onward both ways, even from 1004 to 2.
    const bool isOnward = id > chosenID || std::abs(id - chosenID) >= figuresPerTab;
    const float entry = isOnward ? slideDistance : -slideDistance;
    chosenID = id;
    highlight->setPosition(grid->find(cellName(id))->position());

    // The first figure has no former one and simply stands in its place, without a slide.
    const auto former = std::exchange(shown, figures::createFullBody(preview, id, robeOnOffer()));
    shown->setScale(previewScale);
    shown->setY(previewY);
    if (!former)
        return;
    // The former figure may still be sliding in after a quick second tap; its own tweens would
    // pull against the exit.
    former->cancelTweens();
    former->tween({.x = -entry, .time = slideTime, .onComplete = [former] { former.remove(); }});
    shown->setX(entry);
    // The delay equals the exit's time, so the new figure moves in only when the former has left.
    shown->tween({.x = 0, .time = slideTime, .delay = slideTime});
}

} // namespace gUI
