// The window that confirms the ingots received, and goes on to celebrate a new VIP level.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/home/recharge/rechargeViewModel.hpp"

namespace recharge {

/// Named "receipt". A payment may end on any screen, so it is a shared popup.
class ReceiptPopup : public WindowPopup {
public:
    explicit ReceiptPopup(const Receipt& receipt);
};

} // namespace recharge
