// Invites the player to share the game, and gives the rewards that sharing has earned, up to the day's number.
#pragma once

#include "scene/map/cityMap/giftPopup.hpp"

namespace cityMap {

class ShareGiftPopup : public GiftPopup {
public:
    explicit ShareGiftPopup(MapViewModel& model);

private:
    void refresh();
    void share();
    void take();
};

} // namespace cityMap
