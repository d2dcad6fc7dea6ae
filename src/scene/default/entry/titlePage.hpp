// What the login screen, the server choice and the loading screen have in common.
#pragma once

#include "engine/display/group.hpp"

namespace entry {

/// The backdrop and the game's title.
void addTitleArt(Handle<Group> parent);
/// That art with the client's version, the title music, and nothing left of the last role's game.
void openTitlePage(Handle<Group> view);

} // namespace entry
