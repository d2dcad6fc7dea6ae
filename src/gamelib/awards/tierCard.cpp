/*
 * Draws one reward tier as a card whose height follows from the number of its awards. Everything
 * is placed around the card's centre: a heading on top, the award grid on the left, a footer with
 * a line and perhaps a bar, and one action on the right. That action is chosen once, at
 * construction, from the claimed flag and the progress. The grid is created before it, since the
 * claimed state and a finished claim both put out its glow.
 */
#include "gamelib/awards/tierCard.hpp"

#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "ui/text.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace gUI {
namespace {

constexpr int columns = 5;
constexpr float cellSize = 86, cellGap = 12;
constexpr float headerHeight = 62, footerHeight = 64;
constexpr float margin = 24;
// Measured from the centre of the card: -355 + 24 = -331.
constexpr float left = -TierCard::width / 2 + margin;
constexpr float actionX = TierCard::width / 2 - 105;
// Five cells and the four gaps between them: 430 + 48 = 478. The bar is as wide as this.
constexpr float gridWidth = columns * cellSize + (columns - 1) * cellGap;

} // namespace

float TierCard::heightFor(std::size_t awardCount)
{
    // Rounds up to whole rows, with one row at least. Seven awards take 2 rows and a height of 62
    // + 2 × 98 + 64 = 322; none at all still take 224.
    const auto rows = static_cast<float>(std::max<std::size_t>((awardCount + columns - 1) / columns, 1));
    return headerHeight + rows * (cellSize + cellGap) + footerHeight;
}

// Takes the options by value, so the callbacks can be moved on into the claim button.
TierCard::TierCard(TierCardOptions options)
{
    setName(options.name);
    const float height = heightFor(options.awards.size());
    const float top = -height / 2;
    fixBounds(Rect::around({}, {width, height}));
    createPlate({.parent = this, .kind = PlateKind::card, .width = width, .height = height});
    ui::newStrokeText({.parent = this,
                       .text = options.title,
                       .size = 24,
                       .color = gColor::golden,
                       .isBold = true,
                       .fitWidth = width - 2 * margin,
                       .x = left,
                       .y = top + 32,
                       .anchor = anchor::left});
    grid = createAwardGrid({.parent = this,
                            .awards = options.awards,
                            .columns = columns,
                            .fillsRows = true,
                            .hasGlow = !options.isClaimed,
                            .size = cellSize,
                            .gap = cellGap,
                            .x = left,
                            .y = top + headerHeight,
                            .anchor = anchor::topLeft});
    const float footerY = height / 2 - footerHeight / 2;
    // Created even when the line is empty, because `setLine` needs the text object later. It sits
    // at the left above the bar, or centred under the grid when there is no bar.
    line = ui::newText({.parent = this,
                        .name = "line",
                        .texts = options.line,
                        .size = 20,
                        .x = options.hasBar ? left : left + gridWidth / 2,
                        .y = options.hasBar ? footerY - 14 : footerY,
                        .anchor = options.hasBar ? anchor::left : anchor::center});
    if (options.hasBar) {
        // Moves down by 14 to make room for the line. This is settled here by whether the line is
        // empty at construction; `setLine` does not move the bar.
        const auto bar = pakProgress({.parent = this,
                                      .name = "progress",
                                      .color = BarColor::gold,
                                      .width = gridWidth,
                                      .height = 22,
                                      .x = left,
                                      .y = options.line.empty() ? footerY : footerY + 14,
                                      .anchor = anchor::left});
        // A tier reached reads as reached, whatever came beyond it.
        bar->setRatio(std::min(options.progress, options.goal), options.goal);
    }

    // The middle of the space between heading and footer. At a height of 322 that is -161 + 62 +
    // 98 = -1.
    const float actionY = top + headerHeight + (height - headerHeight - footerHeight) / 2;
    // Asked first, so a claimed tier keeps its stamp whatever the progress says.
    if (options.isClaimed) {
        createClaimButton({.parent = this, .state = ClaimState::claimed, .x = actionX, .y = actionY});
        grid->closeLight();
    } else if (options.progress < options.goal) {
        createCommonButton({.parent = this,
                            .name = "recharge",
                            .text = "Пополнить",
                            .width = 170,
                            .height = 56,
                            .x = actionX,
                            .y = actionY,
                            .onRelease = gotoRechargeScene});
    } else {
        createClaimButton({.parent = this,
                           .x = actionX,
                           .y = actionY,
                           .request = std::move(options.request),
                           .onDone = [grid = grid, onDone = std::move(options.onDone)](const Awards& awards) {
                               // The glow goes out before the caller's `onDone` runs. The handler
                               // holds the grid's handle itself and does not reach through the
                               // card.
                               grid->closeLight();
                               tryCall(onDone, awards);
                           }});
    }
}

// It is not told the card's state, so the claimed mark is listed for every card.
std::vector<std::string> TierCard::pictures(const Awards& awards)
{
    auto files = iconPictures(awards);
    files.emplace_back(mark::claimed);
    return files;
}

} // namespace gUI
