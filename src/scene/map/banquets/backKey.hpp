// The banquets keep no back level of their own: from the street, a hall or any of their popups, Back leaves for the
// hub, as it would have done on the screen from which the player came.
#pragma once

#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/scenes.hpp"

namespace banquets {

inline void leaveOnBack(Handle<DisplayObject> shown)
{
    gUI::sceneJump(shown, backLevel::screen, [] { gUI::homeORmap(); });
}

} // namespace banquets
