// The looks of one servant or wife, what the player has of each, and the requests that wear, obtain and upgrade them.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"
#include "rules/wardrobe.hpp"

namespace outfits {

/// In the table's order, without the classic look.
std::vector<SkinBaseRow> outfitsOf(SkinType skinType, int goalID);

enum class SkinButtonState {
    notOwned,
    itemsHeld,
    timed,
    timedWithPermanentItem,
    permanentWithItem,
    permanent,
};

struct Ownership {
    SkinButtonState btnSkinType = SkinButtonState::notOwned;
    /// The permanent item with the count held; absent for an outfit that has no such item.
    std::optional<AwardEntry> tPermanentProps;
    /// The items that are held, with their counts.
    Awards tOwnProps;
    /// While the outfit is in force.
    std::optional<SkinRow> curProp;
};

class OutfitViewModel : public ViewModel {
public:
    /// The wearer must be owned.
    OutfitViewModel(SkinType skinType, int goalID);

    /// The look so many slots right of the centre; null for an empty slot.
    const SkinBaseRow* lookAt(int offset) const;
    const SkinBaseRow& centre() const { return *lookAt(0); }
    /// Makes the look at `offset` the centre; false when that slot is empty.
    bool step(int offset);
    void moveSkinPlace(int skinID);

    const Wardrobe& wardrobe() const;
    int outfitCount() const { return static_cast<int>(looks.size()) - 1; }
    int getOwnSkinNum() const;
    Ownership isPossessSkin(int skinID) const;

    void reqSkinDress(int skinID, Callback<> onComplete);
    void reqEmploySkin(int skinIndex, Callback<> onComplete);
    void reqSkinUpgrade(int skinIndex, Callback<> onComplete);

    const SkinType skinType;
    const int goalID;

private:
    /// The classic look first.
    std::vector<SkinBaseRow> looks;
    int centreIndex = 0;
};

} // namespace outfits
