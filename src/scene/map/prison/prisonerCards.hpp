// The two popups about one prisoner.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/prison/prisoner.hpp"

namespace prison {

/// "card": what re-educating him costs and may yield.
void showPrisonerCard(Handle<Group> parent, const PrisonerEntry& prisoner);
/// "notice": the report that he has been brought in.
void showCaptureNotice(Handle<Group> parent, const PrisonerEntry& prisoner);

} // namespace prison
