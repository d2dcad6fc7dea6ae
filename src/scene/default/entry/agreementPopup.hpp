// The user agreement, which a new account must accept.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"

namespace entry {

class AgreementPopup : public WindowPopup {
public:
    explicit AgreementPopup(Callback<> onAccepted);
};

} // namespace entry
