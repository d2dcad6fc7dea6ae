// The banner of a critical success.
#pragma once

#include "engine/display/group.hpp"
#include "rules/tables/rows/miracleRow.hpp"

#include <optional>

namespace gUI {

/// It slides across the stage, takes no touches and removes itself. `parent` must stand at the stage's origin.
/// `freeBandY` is the height of the banner's middle in a band of the screen where it and its caption below it cover
/// nothing to be read; without one, the banner darkens the screen while it stands over it.
Handle<Group> miracle(Handle<Group> parent, MiracleTrigger trigger, std::optional<float> freeBandY = std::nullopt);

} // namespace gUI
