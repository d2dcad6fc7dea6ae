// What greets the player at the two ends of a study: the notice of a new room, and the settlement.
#pragma once

#include "scene/map/academy/rows.hpp"

namespace academy {

void showCreationNotice(Handle<Group> parent);
/// Opens nothing when there is nothing to settle.
void showSettlement(Handle<Group> parent, const AccountInfo& account);

} // namespace academy
