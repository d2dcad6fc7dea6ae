// A standing landmark's building record: who finished it, and the members ranked by what their builds added.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/landmarks/famousBulidViewModel.hpp"

namespace landmarks {

class BuildRecord : public WindowPopup {
public:
    /// Of `myInit`, the landmark last ranked.
    explicit BuildRecord(const FamousBulidViewModel& model);
};

} // namespace landmarks
