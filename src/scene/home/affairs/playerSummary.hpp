// The player's head, influence, office, resources and experience, above the cases.
#pragma once

#include "gamelib/awards/resourcePlate.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/progressBar.hpp"

namespace affairs {

/// In stage coordinates.
class PlayerSummary : public Group {
public:
    static constexpr Rect area{20, 116, 730, 300};

    PlayerSummary();

    /// It shows a reward only when told to, once that has been seen to rise.
    void refresh();

private:
    Handle<gUI::NumImg> influence;
    std::vector<Handle<gUI::ResourcePlate>> plates;
    Handle<gUI::ProgressBar> experience;
};

} // namespace affairs
