// Announces a new version of the client: it leads to the download, and gives the reward once that version runs.
#pragma once

#include "scene/map/cityMap/giftPopup.hpp"

namespace cityMap {

class UpdateGiftPopup : public GiftPopup {
public:
    explicit UpdateGiftPopup(MapViewModel& model);

private:
    void take();

    Handle<ui::Button> button;
};

} // namespace cityMap
