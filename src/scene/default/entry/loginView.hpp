// The login screen: it logs the player's account in through the channel, and then opens the server choice.
#pragma once

#include "gamelib/navigation/view.hpp"

namespace entry {

class LoginView : public ViewOf<> {
    void create() override;
    int level() const override { return backLevel::login; }
    /// There is nowhere to go back to.
    void leave() override {}

    Handle<Group> accountPanel;
};

} // namespace entry
