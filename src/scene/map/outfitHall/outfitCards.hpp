// The cards of outfits in two columns, as the hall, my outfits and the exchange list them.
#pragma once

#include "gamelib/widgets/rowView.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"

namespace outfitHall {

inline constexpr Size cardSize{330, 440};

struct OutfitCardsOptions {
    Handle<Group> parent;
    Rect area;
    std::vector<SkinBaseRow> outfits;
    /// The rows of cards built at a time.
    int delayRow = 5;
    /// Fills a card below its figure, name and outfit; its origin is the card's middle.
    std::function<void(Handle<Group> card, const SkinBaseRow& outfit, int index)> fill;
};

/// A card is named "card" followed by its outfit's id.
Handle<gUI::RowView> createOutfitCards(const OutfitCardsOptions& options);

} // namespace outfitHall
