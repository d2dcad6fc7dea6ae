// What the bag knows of an item from the tables and the player record: where it is listed and how it is used.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "scene/home/bag/api.hpp"

namespace bag {

/// The tabs that show a grid.
enum class Shelf { items, titles, outfits };

/// In the order of the grid. The amounts mean nothing; the record has the counts.
Awards listOf(Shelf shelf);

/// Seconds of validity left: negative when it has run out or none is held, 1 for what never expires.
Seconds isPast(const PropRow& prop);
bool isWorn(int propID);
/// Whether it brings a servant or a wife whom the player has already.
bool bringsSomeoneOwned(int propID);
bool bringsServant(int propID);
bool relieves(int propID, Shortage shortage);

/// On whom the player must choose to use an item.
enum class Recipient { none, servant, wife };
Recipient recipientOf(int propID);

/// Whether the player holds so many that he is asked how many to use.
bool offersCount(int propID);
/// The most that one use may take.
Amount mostAtOnce(const PropRow& prop);

/// The effect of an item, or the description of an outfit or a resource.
std::string itemExplain(const AwardEntry& entry);

} // namespace bag
