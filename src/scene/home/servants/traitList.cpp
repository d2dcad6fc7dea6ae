/*
 * Builds a scrolling column of rows from Traits, which carry all that a row shows and does. Each
 * show throws the old rows away and creates new ones: first the head, then the lines, then a plate
 * cut to the height they came to. The rows keep no link to their Trait, so a change is seen only
 * after another show.
 */
#include "scene/home/servants/traitList.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/emitter.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "scene/home/servants/detailFrame.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace servants {
namespace {

constexpr Point iconPlace{-282, 60};
constexpr float buttonX = 234;
constexpr float linesTop = 118;
constexpr float captionsEnd = -24;
constexpr float valueWidth = 344;
constexpr float lineSize = 20;
constexpr float rowGap = 10;

void addHead(Handle<Group> row, const Trait& trait)
{
    const auto icon =
        newImage(row, fmt::format("assets/image/servant/skill/{}.png", trait.imageID), iconPlace.x, iconPlace.y);
    icon->setGray(trait.isLocked);
    if (!trait.particles.empty())
        particleDesigner::newEmitter(row, trait.particles, iconPlace.x, iconPlace.y);
    // The title starts at -212. At 336 wide it ends at 124, short of the button, whose left edge
    // is at 234 - 92 = 142. At 480 it ends at 268, just before the lock at 276.
    ui::newText({.parent = row,
                 .name = "title",
                 .text = fmt::format("{} (ур. {})", trait.title, trait.level),
                 .size = 26,
                 .color = gColor::yellow,
                 .isBold = true,
                 .fitWidth = trait.onRaise || !trait.topText.empty() ? 336.f : 480.f,
                 .x = -212,
                 .y = iconPlace.y,
                 .anchor = anchor::left});
    // One thing at most stands at the right end: the lock goes before the top text, and the top
    // text before the button. A Trait may therefore keep its onRaise while either of the others is
    // shown.
    if (trait.isLocked)
        newImage(row, gUI::mark::lock, 300, iconPlace.y)->shrinkToFit({48, 48});
    else if (!trait.topText.empty())
        ui::newText({.parent = row, .text = trait.topText, .color = gColor::warning, .x = buttonX, .y = iconPlace.y});
    else if (trait.onRaise)
        gUI::createCommonButton({.parent = row,
                                 .name = "raise",
                                 .text = "Повысить",
                                 .width = 184,
                                 .height = 58,
                                 .x = buttonX,
                                 .y = iconPlace.y,
                                 .onRelease = trait.onRaise});
}

/// Its origin is the middle of its top edge.
Handle<Group> createRow(Handle<Group> parent, const Trait& trait)
{
    const auto row = newGroup(parent);
    row->setName(trait.name);
    addHead(row, trait);
    // y is the top of the next line. A value may wrap within its width, so its measured height
    // moves y on: three values 24 high take it from 118 to 214, and the plate becomes 226 high.
    float y = linesTop;
    for (const TraitLine& line : trait.lines) {
        ui::newText({.parent = row,
                     .text = line.caption,
                     .size = lineSize,
                     .color = gColor::muted,
                     .x = captionsEnd,
                     .y = y,
                     .anchor = anchor::topRight});
        y += 8 + ui::newText({.parent = row,
                              .text = line.value,
                              .size = lineSize,
                              .color = line.color,
                              .width = valueWidth,
                              .x = captionsEnd + 10,
                              .y = y,
                              .anchor = anchor::topLeft})
                     ->height();
    }
    // The plate's height is known only after the lines, so it is created last and then sent behind
    // them. The row takes the plate's bounds, by which the column stacks it.
    const auto plate =
        gUI::createPlate({.parent = row, .width = DetailFrame::rowWidth, .height = y + 12, .anchor = anchor::top});
    plate->toBack();
    row->fixBounds(plate->boundsInParent());
    return row;
}

} // namespace

TraitList::TraitList(Rect area) : view(newScrollView(this, {.area = area, .padding = {.top = 4, .bottom = 4}})) {}

void TraitList::show(const std::vector<Trait>& traits)
{
    view->content()->removeChildren();
    layout::Objects rows;
    for (const Trait& trait : traits)
        rows.push_back(createRow(view->content(), trait));
    layout::column(rows, {.gap = rowGap, .x = view->viewSize().width / 2, .anchor = anchor::top});
    // The scroll position is left alone while the rows are replaced, and may lie beyond the end if
    // the new ones are shorter.
    view->keepInRange();
}

} // namespace servants
