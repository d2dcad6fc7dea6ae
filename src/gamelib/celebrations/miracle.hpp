// The banner of a critical success.
#pragma once

#include "engine/display/group.hpp"
#include "rules/tables/rows/miracleRow.hpp"

namespace gUI {

/// It slides across the stage, takes no touches and removes itself. `parent` must stand at the stage's origin.
Handle<Group> miracle(Handle<Group> parent, MiracleTrigger trigger);

} // namespace gUI
