// The maker's signature, for whoever taps long enough at the right minute.
#pragma once

#include "engine/display/group.hpp"

namespace profile {

/// Adds nothing at any other time. `parent` stands at the stage's origin.
void addHiddenCredit(Handle<Group> parent, Point pictureAt);

} // namespace profile
