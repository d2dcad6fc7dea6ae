/*
 * Lays outfits out as cards, two to a row, in a list that the hall and both of its windows share.
 * Each card gets its background, figure and names here, and then the caller's fill adds what is
 * particular to that list.
 */
#include "scene/map/outfitHall/outfitCards.hpp"

#include "engine/display/image.hpp"
#include "gamelib/outfits/outfitKind.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "ui/text.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace outfitHall {
namespace {

constexpr float figureScale = 0.42f;
/// Between two cards of a row, and between a card and the list's side.
constexpr float cardGap = 12;

} // namespace

Handle<gUI::RowView> createOutfitCards(const OutfitCardsOptions& options)
{
    // Copied for the row builder, which may run after this call has returned and the caller's
    // options are gone.
    const auto outfits = options.outfits;
    const auto fill = options.fill;
    // A quarter of the width, so that cards centred one column either side of the middle share the
    // row evenly. In an area 710 wide they stand 355 apart, and a card wider than 343 is shrunk to
    // that.
    const float column = options.area.width() / 4;
    // A narrow list, as a window's, sets its cards smaller rather than cut them at its sides.
    const float scale = std::min(1.0f, (2 * column - cardGap) / cardSize.width);
    return gUI::createRowView(
        {.parent = options.parent,
         .name = "cards",
         .text = "Данных пока нет",
         .area = options.area,
         .rowNum = static_cast<int>((outfits.size() + 1) / 2),
         .rowHeight = cardSize.height * scale + 14,
         .delayRow = options.delayRow,
         .createItemFunc = [=](Handle<Group> row, int index) {
             for (std::size_t i = 0; i < 2; ++i) {
                 const std::size_t at = static_cast<std::size_t>(index) * 2 + i;
                 // An odd count leaves the last row half full: five outfits make three rows, and
                 // the sixth place is skipped.
                 if (at >= outfits.size())
                     return;
                 const SkinBaseRow& outfit = outfits[at];
                 const auto card = newGroup(row, i == 0 ? -column : column, 0);
                 card->setName(fmt::format("card{}", outfit.skinID));
                 // The whole group is scaled, so positions inside it, fill's included, are given
                 // for a card of full size.
                 card->setScale(scale);
                 newImageRect(card, "assets/image/scene/lingyange/bg4.png", cardSize);
                 const auto& kind = outfits::kindOf(outfit.skinType);
                 const auto body = newContainer(card, {cardSize.width - 20, 290}, 0, -60);
                 kind.createFullBody(body, outfit.goalID, outfit.skinID)->setScale(figureScale);
                 ui::newStrokeText({.parent = card,
                                    .text = kind.nameOf(outfit.goalID),
                                    .size = 22,
                                    .color = gColor::yellow,
                                    .fitWidth = cardSize.width - 40,
                                    .y = 100});
                 ui::newText(
                     {.parent = card, .text = outfit.skinName, .size = 20, .fitWidth = cardSize.width - 40, .y = 130});
                 // Comes last, so that fill can grey the finished card. The number is the outfit's
                 // place in the whole list, not in its row.
                 fill(card, outfit, static_cast<int>(at));
             }
         }});
}

} // namespace outfitHall
