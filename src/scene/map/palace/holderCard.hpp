// The card of a title's holder: his figure in the title's robes, and what his player card says.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/requests/playerRequests.hpp"

namespace palace {

class HolderCard : public Popup {
public:
    HolderCard(const PlayerCardInfo& card, int figureID, int honorID);
};

} // namespace palace
