// The player's standing above the chapter map: head, office, influence, force, soldiers and experience.
#pragma once

#include "engine/display/group.hpp"

namespace campaign {

/// `parent` stands at the stage's origin.
void addStandingBar(Handle<Group> parent);

} // namespace campaign
