// The window that asks how many of an item to use in order to refill a stock.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"

namespace gUI {

class RestorePopup : public WindowPopup {
public:
    /// Offers up to `cap`, and no more than are held. `onUse` gets the count once the window has gone.
    RestorePopup(int propID, int cap, Callback<int> onUse);
};

} // namespace gUI
