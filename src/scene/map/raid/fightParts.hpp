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

/// Both lines of the points that a fight brought.
void addPointLines(battle::ResultPopup& popup, Amount points);

} // namespace raid
