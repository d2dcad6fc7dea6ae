// The celebration of a new title, robe or avatar: the figure changes while an edict unrolls.
#pragma once

#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/popup.hpp"
#include "rules/tables/rows/propRow.hpp"

namespace bag {

/// Named "wearing". Back closes it at any time, a tap only once the figure has changed.
class WearingPopup : public Popup {
public:
    /// The record has the new look by now.
    WearingPopup(const PropRow& prop, const figures::PlayerLook& before);

private:
    void changeFigure(const figures::PlayerLook& before, const figures::PlayerLook& now);
    void takeTaps();
};

/// A title's picture; for a robe or an avatar, which have none, the item's name on a ribbon.
Handle<DisplayObject> addWornStamp(Handle<Group> parent, int propID);

} // namespace bag
