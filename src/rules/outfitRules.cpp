/*
 * Puts outfits on servants and wives, upgrades them and hands out what permanent ones bring. Both
 * changes look up the outfit's row and its wearer's wardrobe, alter the skin entry and only then
 * call bestowGift. That order matters, because the gift to a servant depends on the level just
 * set.
 */
#include "rules/outfitRules.hpp"

#include "rules/tables/rows/skinIndexRow.hpp"
#include "rules/tables/tableSet.hpp"

namespace {

constexpr Seconds secondsPerDay = 86400;

Wardrobe& wardrobeOf(Holdings& holdings, const SkinBaseRow& outfit)
{
    Wardrobe* wardrobe = findWardrobe(holdings, outfit.skinType, outfit.goalID);
    // Thrown before the callers change anything, so the holdings stay as they were.
    if (!wardrobe)
        throw BadAnswer("an outfit's wearer is not owned");
    return *wardrobe;
}

/// For each permanent item that is spent, the first included.
void bestowGift(Holdings& holdings, const SkinBaseRow& outfit)
{
    const OutfitGift gift = giftOf(outfit);
    // A wife gains favour on the first use too: with a step of 10, an outfit brought to level 3
    // has given 30.
    if (outfit.skinType == SkinType::wife) {
        holdings.wives.at(outfit.goalID).favor += gift.step;
        return;
    }
    Servant& servant = holdings.servants.at(outfit.goalID);
    // A missing book is only added; an existing one rises from level 2 on. With a step of 5, first
    // use and two upgrades add the book and then 10 levels.
    Book* book = servant.findBook(gift.bookID);
    if (!book && gift.bookID != 0)
        servant.books.push_back({.bookID = gift.bookID});
    else if (book && servant.skins.at(outfit.skinID).level > 1)
        book->bookLV += gift.step;
}

} // namespace

OutfitGift giftOf(const SkinBaseRow& outfit)
{
    // Without effects both numbers are 0, so bestowing the gift changes nothing.
    if (outfit.effect.empty())
        return {};
    const AwardEntry& effect = outfit.effect.front();
    return {.bookID = outfit.skinType == SkinType::servant ? effect.sub : 0, .step = static_cast<int>(effect.amount)};
}

namespace {

// One template serves the constant and the changeable lookup; Found carries the constness to the
// result.
template <class Found, class Owner>
Found* wardrobeIn(Owner& holdings, SkinType skinType, int goalID)
{
    const auto findIn = [=](auto& wearers) -> Found* {
        const auto found = wearers.find(goalID);
        return found == wearers.end() ? nullptr : &found->second;
    };
    return skinType == SkinType::servant ? findIn(holdings.servants) : findIn(holdings.wives);
}

} // namespace

Wardrobe* findWardrobe(Holdings& holdings, SkinType skinType, int goalID)
{
    return wardrobeIn<Wardrobe>(holdings, skinType, goalID);
}

const Wardrobe* findWardrobe(const Holdings& holdings, SkinType skinType, int goalID)
{
    return wardrobeIn<const Wardrobe>(holdings, skinType, goalID);
}

void employOutfit(const TableSet& tables, Holdings& holdings, int skinIndex, Seconds now)
{
    const auto& item = tables.row<SkinIndexRow>(skinIndex);
    const auto& outfit = tables.row<SkinBaseRow>(item.skinID);
    const bool isPermanent = item.expiredDays == 0;
    Wardrobe& wardrobe = wardrobeOf(holdings, outfit);
    wardrobe.skinID = item.skinID;
    // The whole entry is replaced, so time left from an earlier period is not added: 7 days end at
    // now + 604800. Level 0 marks a timed outfit.
    wardrobe.skins[item.skinID] = {.skinID = item.skinID,
                                   .skinIndex = skinIndex,
                                   .level = isPermanent ? 1 : 0,
                                   .expiry = isPermanent ? 0 : now + item.expiredDays * secondsPerDay};
    if (isPermanent)
        bestowGift(holdings, outfit);
}

void upgradeOutfit(const TableSet& tables, Holdings& holdings, int skinID)
{
    const auto& outfit = tables.row<SkinBaseRow>(skinID);
    // An outfit that is not in the wardrobe makes at throw before any gift is given.
    ++wardrobeOf(holdings, outfit).skins.at(skinID).level;
    bestowGift(holdings, outfit);
}

std::optional<int> getOutfitBookLV(const TableSet& tables, const Servant& servant, int bookID)
{
    for (const auto& [skinID, skin] : servant.skins)
        if (const auto* outfit = tables.find<SkinBaseRow>(skinID); outfit && giftOf(*outfit).bookID == bookID)
            return std::max(skin.level - 1, 0) * giftOf(*outfit).step;
    return std::nullopt;
}
