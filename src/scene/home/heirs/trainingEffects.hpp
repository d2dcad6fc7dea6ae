// What rises over the hall after a training. `parent` stands at the stage's origin; each effect removes itself.
#pragma once

#include "engine/display/group.hpp"
#include "rules/attribute.hpp"

namespace heirs {

/// Over the heir's figure: the light of a new level, and then each attribute's gain.
void playLevelUp(Handle<Group> parent, const Attributes& gained);
/// Over the seat of an heir who took part in the training of all.
void playSeatLabel(Handle<Group> parent, Point at, bool hasRisen);

} // namespace heirs
