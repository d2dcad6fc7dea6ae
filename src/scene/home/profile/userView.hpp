// The profile screen: who the player is, his influence and his resources.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/home/profile/userViewModel.hpp"

namespace profile {

class UserView : public ViewOf<UserViewModel> {
    void create() override;

    void refreshUserDetail();
    void addPortrait();
    void addPromoteButton();
    void createUpView();

    Handle<Group> detail;
};

} // namespace profile
