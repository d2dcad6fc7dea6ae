// What a room of the player's own would yield and cost, and the button that opens it.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/academy/academyViewModel.hpp"

namespace academy {

class CreatePopup : public WindowPopup {
public:
    CreatePopup(AcademyViewModel& model, Callback<> onCreated);
};

} // namespace academy
