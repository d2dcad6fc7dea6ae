// The list of VIP levels, a box each, with what the level grants.
#pragma once

#include "engine/display/group.hpp"

namespace recharge {

/// Named "list", with boxes "vip1" and so on. It opens at the player's own level.
void addPrivilegeList(Handle<Group> parent, Rect area);

} // namespace recharge
