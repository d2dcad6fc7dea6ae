// A standing landmark's building record: who finished it, and the members ranked by what their builds added.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/landmarks/landmarksViewModel.hpp"

namespace landmarks {

class BuildRecord : public WindowPopup {
public:
    BuildRecord(const LandmarksViewModel& model, const FamousBuildRow& row);
};

} // namespace landmarks
