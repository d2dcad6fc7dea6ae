// Where each daily task is done, and whether the player may go there.
#pragma once

#include <string_view>

namespace missions {

/// Whether the server has switched the task's feature off, or nobody has registered its screen.
bool openKey(int missionID);

/// Opens the task's screen, or says why it is still closed. A task without a screen opens nothing and says nothing.
std::string_view gotoSence(int missionID);

} // namespace missions
