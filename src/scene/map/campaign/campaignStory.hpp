// The story that a stronghold tells once, before its first fight.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/campaign/fightViewModel.hpp"

namespace campaign {

/// `onComplete` runs after the story, or at once when none is due; never when it is refused or cut short by Back.
void playDueStory(Handle<Group> screen, FightViewModel& model, Callback<> onComplete);

} // namespace campaign
