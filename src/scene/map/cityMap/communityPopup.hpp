// The links to the game's community pages, as the route data lists them.
#pragma once

#include "data/routeData.hpp"
#include "gamelib/dialogs/windowPopup.hpp"

namespace cityMap {

/// The route data's links that can be drawn: a plain picture name whose icon the game holds. With none, the window is
/// not offered.
std::vector<CommunityLink> shownCommunityLinks();

class CommunityPopup : public WindowPopup {
public:
    CommunityPopup();
};

} // namespace cityMap
