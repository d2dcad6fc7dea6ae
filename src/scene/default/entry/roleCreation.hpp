// The page on which a new role gets its figure and its name.
#pragma once

#include "gamelib/navigation/popup.hpp"

namespace entry {

class RoleCreation : public Popup {
public:
    /// `onConfirm` gets the name as typed, and the figure.
    explicit RoleCreation(Callback<const std::string&, int> onConfirm);
};

} // namespace entry
