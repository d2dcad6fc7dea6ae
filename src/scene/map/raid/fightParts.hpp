// What the army's and the commander's fight screens share: the battlefield, the servant area and the point lines.
#pragma once

#include "engine/display/group.hpp"
#include "util/value.hpp"

namespace battle {
class ResultPopup;
}

namespace raid {

/// The burning steppe with its two flags, and the back button, on a group at the stage's origin.
Handle<Group> addBattlefield(Handle<Group> panel, Callback<> onBack);

struct ServantAreaOptions {
    Handle<Group> area;
    /// 0 offers only the picker.
    int servantID = 0;
    std::string power;
    Callback<> onPick;
    Callback<> onAttack;
};

/// Redraws the area; the servant's figure, if there is one.
Handle<DisplayObject> drawServantArea(const ServantAreaOptions& options);

/// The player's title picture at `at`, made smaller to sit in a list's row; nothing for no title.
void addHonor(Handle<Group> row, int honorID, Point at);

/// Where the fight screens list who struck: on a board at the bottom, below the servant.
inline constexpr Rect bottomList{20, 1136, 730, 1326};
/// The middle of the servant area, on the stage.
inline constexpr Point servantAreaAt{375, 880};

/// Both lines of the points that a fight brought.
void addPointLines(battle::ResultPopup& popup, Amount points);

} // namespace raid
