// The strip of the prisoners' heads in their order, with the count of those reached today.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/prison/prisonerViewModel.hpp"

namespace prison {

/// `parent` stands at the stage's origin.
Handle<Group> createTimeline(Handle<Group> parent, const PrisonerViewModel& model,
                             const Callback<const PrisonerEntry&>& onTap);

} // namespace prison
