// The strip of the mansion that names the present main quest and opens its window.
#pragma once

#include "engine/display/group.hpp"

namespace gUI {

/// "questBar", with the middle of its left end at `at`; empty once every quest is done. The window opens in `hub`.
Handle<Group> mainMission(Handle<Group> hub, Point at);

} // namespace gUI
