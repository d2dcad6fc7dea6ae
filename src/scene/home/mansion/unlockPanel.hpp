// The list of the features that open with progress. Seen with all of them open, it is not offered again.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"

namespace mansion {

class UnlockPanel : public WindowPopup {
public:
    UnlockPanel();
};

} // namespace mansion
