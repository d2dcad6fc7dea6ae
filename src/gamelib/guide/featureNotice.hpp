// The notice that a feature has just opened, and where to find it. A tap anywhere closes it.
#pragma once

#include "gamelib/gates/gates.hpp"
#include "gamelib/navigation/popup.hpp"

namespace gUI {

Handle<Popup> touchGongnengClear(Gate feature);
/// The same for the alliance battle, which the alliance's level opens.
Handle<Popup> touchAllianceBattleClear();

} // namespace gUI
