// The claims of the cross-server enemy hunt, which the cross-server contests' shared claim command hands over.
#pragma once

#include "devserver/core/context.hpp"

namespace server::crossEnemyHunt {

/// "010112_RC" for the hunt: the personal or the server's reward, once, after the settling.
Value claim(Request& request);

} // namespace server::crossEnemyHunt
