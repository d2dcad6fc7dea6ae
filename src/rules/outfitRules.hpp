// What using and upgrading an outfit does to its wearer, a servant or a wife. The caller takes the item.
#pragma once

#include "rules/holdings.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"

class TableSet;

/// What owning an outfit for good brings.
struct OutfitGift {
    /// A servant's special book, which joins at level 1.
    int bookID = 0;
    /// The book's levels for each upgrade; or a wife's favour, for the outfit and for each upgrade.
    int step = 0;
};
OutfitGift giftOf(const SkinBaseRow& outfit);

/// Null when the player has no such servant or wife.
Wardrobe* findWardrobe(Holdings& holdings, SkinType skinType, int goalID);
const Wardrobe* findWardrobe(const Holdings& holdings, SkinType skinType, int goalID);

/// Puts the item's outfit on, for good or for a fresh period from `now`. Its wearer must be owned.
void employOutfit(const TableSet& tables, Holdings& holdings, int skinIndex, Seconds now);
/// The outfit must be owned for good.
void upgradeOutfit(const TableSet& tables, Holdings& holdings, int skinID);

/// The levels that upgrades have added to a book; nothing when none of the servant's outfits names it.
std::optional<int> getOutfitBookLV(const TableSet& tables, const Servant& servant, int bookID);
