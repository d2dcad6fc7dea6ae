// The chooser of the floor to which the grid goes.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"

namespace tomb {

/// "floorPicker", with the count picker "count" and "ok".
class FloorPicker : public WindowPopup {
public:
    FloorPicker(const std::string& prompt, int floors, int chosen, Callback<int> onChoose);
};

} // namespace tomb
