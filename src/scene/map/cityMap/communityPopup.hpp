// The links to the game's community pages, as the route data lists them.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"

namespace cityMap {

class CommunityPopup : public WindowPopup {
public:
    CommunityPopup();
};

} // namespace cityMap
