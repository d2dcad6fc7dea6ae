/*
 * Builds the popup that lists gated features, one card for each line from `getUnlockTable`. All
 * the work happens in the constructor, so the cards show the gates as they stood when the panel
 * was opened. Before the cards are laid out, the constructor also submits a progress point and
 * retires the panel if the gates call for it.
 */
#include "scene/home/mansion/unlockPanel.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "scene/home/mansion/unlockRules.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace mansion {
namespace {

constexpr float cardWidth = 636;
constexpr float textWidth = 460;
// Offsets from the card's centre, whose edges lie at -318 and 318. The text starts at -168 and,
// 460 wide, ends at 292, which leaves 26 on the right.
constexpr float pictureX = -246, textX = -168;
constexpr int prisonOpenPoint = 25;

Handle<Group> createCard(Handle<Group> parent, const UnlockLine& line)
{
    const auto card = gUI::createPlate({.parent = parent, .name = fmt::format("feature{}", line.id)});
    const auto picture = newImage(card, fmt::format("assets/image/home/feature/{}.png", line.id), pictureX);
    if (line.isLook) {
        const auto highlight = newImage(card, "assets/image/home/feature/highlight.png", pictureX);
        highlight->tween({.alpha = 0, .time = 500, .iterations = 3, .isYoyo = true});
    } else {
        // Sets the lock near the picture's lower right corner: for a picture 100 by 100 it lands
        // at x = -246 + 50 - 14 = -210 and y = 50 - 16 = 34.
        newImage(card, gUI::mark::lock, pictureX + picture->width() / 2 - 14, picture->height() / 2 - 16)
            ->setScale(0.7f);
    }

    const auto paragraph = [&](std::vector<TextRun> runs) {
        return ui::newText(
            {.parent = card, .texts = std::move(runs), .size = 18, .align = Align::left, .width = textWidth});
    };
    // The card's height depends on how the hint and the advice wrap, so the texts are laid out
    // before the plate is sized.
    const Rect texts = layout::column(
        {ui::newText({.parent = card, .text = line.title, .size = 26, .color = gColor::golden, .isBold = true}),
         paragraph({{"Условие открытия: ", gColor::muted}, {line.hint}}),
         paragraph({{line.status, line.isLook ? gColor::green : gColor::warning}}),
         paragraph({{"Совет: ", gColor::muted}, {line.text}})},
        {.gap = 4, .x = textX, .anchor = anchor::left});
    card->setSize({cardWidth, texts.height() + 36});
    return card;
}

} // namespace

UnlockPanel::UnlockPanel()
    : WindowPopup({.name = "unlockPanel",
                   .text = "Новые возможности",
                   .level = backLevel::screen,
                   .width = 690,
                   .height = 1050})
{
    // The ids taken from the hint are the features to announce; `getUnlockTable` moves their lines
    // to the top.
    const std::vector<UnlockLine> lines = getUnlockTable(gHint().takeFirstClear());
    // Submitted at each opening of the panel while the prison's gate is open.
    if (gates::getIsOpen(Gate::prison))
        gReq::reqSubmitPoint(prisonOpenPoint);
    // One locked feature keeps the panel on offer. `all_of` also holds for an empty list, so a
    // panel with no lines is retired too.
    if (std::ranges::all_of(lines, &UnlockLine::isLook))
        gates::retireUnlockPanel();

    const auto list = newScrollView(content, {.area = area(), .padding = {.bottom = 20}});
    list->setName("list");
    layout::Objects cards;
    for (const UnlockLine& line : lines)
        cards.push_back(createCard(list->content(), line));
    layout::column(cards, {.gap = 20, .x = area().width() / 2, .anchor = anchor::top});
}

} // namespace mansion
