// The small cases that the player decides by acting on the screen, one in each of the first five chapters.
#pragma once

#include "engine/display/group.hpp"

namespace campaign {

/// What stands behind a chapter's game.
std::string storyGamePicture(int mapID);

/// Named "game", in stage coordinates. It calls `choose` with 1 or 2 when the player's act is complete.
Handle<Group> createStoryGame(Handle<Group> parent, int mapID, const std::string& question, Callback<int> choose);

} // namespace campaign
