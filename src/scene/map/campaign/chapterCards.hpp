// The cards between two chapters: the boss who has been captured, and the opening of the next.
#pragma once

#include "engine/display/group.hpp"

namespace campaign {

/// Of the player's chapter, named "intro". After the last chapter `onComplete` runs at once.
void createChapterIntro(Handle<Group> parent, Callback<> onComplete);
/// Of the chapter just cleared, named "captured". Without a prisoner `onComplete` runs at once.
void createBossCaptured(Handle<Group> parent, Callback<> onComplete);

} // namespace campaign
