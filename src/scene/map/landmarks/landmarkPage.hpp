// A landmark's page: its picture, description, attribute, rewards and progress, and the way to its build screen.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/landmarks/famousBulidViewModel.hpp"

namespace landmarks {

class LandmarkPage : public WindowPopup {
public:
    /// `onBuild` gets the landmark and whether it stands, once the page has gone.
    LandmarkPage(const FamousBulidViewModel& model, int famousId, Callback<int, bool> onBuild);
};

} // namespace landmarks
