// The page on which a new role gets its figure and its name, and the film that comes before it.
#pragma once

#include "gamelib/navigation/popup.hpp"

namespace entry {

/// Calls back when the film has ended or been skipped.
void playIntro(Handle<Group> parent, Callback<> onOver);

class RoleCreation : public Popup {
public:
    /// `onConfirm` gets the name as typed, and the figure.
    explicit RoleCreation(Callback<const std::string&, int> onConfirm);
};

} // namespace entry
