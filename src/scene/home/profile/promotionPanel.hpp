// The page that compares the present office with the next, and promotes the player.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "scene/home/profile/userViewModel.hpp"
#include "ui/button.hpp"

namespace profile {

/// Named "promotion", with the button "raise". It needs a next office.
class PromotionPanel : public Popup {
public:
    explicit PromotionPanel(UserViewModel& model);

private:
    void refreshUp();
    void promote();
    void celebrate();

    UserViewModel& model;
    Handle<Group> page;
    Handle<gUI::ProgressBar> bar;
    Handle<ui::Button> button;
};

} // namespace profile
