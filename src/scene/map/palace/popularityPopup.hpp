// The holders of titles by their popularity, with the player's own place.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/palace/palaceViewModel.hpp"

namespace palace {

class PopularityPopup : public WindowPopup {
public:
    explicit PopularityPopup(const PopularityRanking& ranking);
};

} // namespace palace
