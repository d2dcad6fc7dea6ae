// The wardrobe of a servant or a wife: the band of looks, and under it the state and the actions of the one in the
// centre. The host draws the large figure.
//
//     page->add<outfits::SkinCarousel>(outfits::CarouselOptions{
//         .skinType = SkinType::wife, .goalID = wifeID, .effects = overFigure,
//         .onShow = [this](int skinID, bool isShengJi) { showFigure(skinID); }})->setPosition(375, 780);
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/outfits/outfitKind.hpp"
#include "gamelib/outfits/outfitViewModel.hpp"

namespace outfits {

class OutfitBand;

struct CarouselOptions {
    SkinType skinType = SkinType::servant;
    int goalID = 0;
    /// Over the host's figure, with its origin and its scale: the dressing plays in here.
    Handle<Group> effects;
    /// With the look in the centre: while the carousel is built, and after every change. `isShengJi` after an upgrade.
    Callback<int /*skinID*/, bool /*isShengJi*/> onShow;
};

/// Named "outfits", with the buttons "wear" and "use". Its origin is the middle of its top edge. It must stand in a
/// View, which takes its popups.
class SkinCarousel : public Group {
public:
    static constexpr Size size{710, 520};

    /// It begins with the worn look in the centre.
    explicit SkinCarousel(CarouselOptions options);

private:
    void refresh(bool isShengJi = false);
    void bottomForm();
    void addExpiry(Seconds expiry);
    void addButtons(const Ownership& owned);
    void dress();
    void act();
    void offerItem(const AwardEntry& item);
    void offerPermanentItem(const Ownership& owned);
    void employ(int skinIndex);
    void upgrade(int skinIndex);
    Handle<Group> screen() const;

    const CarouselOptions options;
    const Kind& kind;
    const std::shared_ptr<OutfitViewModel> model;
    Handle<OutfitBand> band;
    Handle<Group> form;
    /// Drawn again when a timed outfit runs out under the player's eyes.
    Handle<Group> buttons;
    Handle<Popup> itemsPopup;
};

/// The name plate for the host's figure, with the badge of the outfit's level above it.
class LookCaption : public Group {
public:
    LookCaption(SkinType skinType, int goalID, float width) : skinType(skinType), goalID(goalID), width(width) {}

    /// `isShengJi` makes the level pulse.
    void show(int skinID, bool isShowNum, bool isShengJi = false);

private:
    SkinType skinType;
    int goalID;
    float width;
};

} // namespace outfits
