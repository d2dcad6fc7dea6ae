// The claims of the cross-server tomb, which the cross-server contests' shared claim command hands over.
#pragma once

#include "devserver/core/context.hpp"

namespace server::crossTomb {

/// "010112_RC" for the tomb: the personal or the server's reward, once, after the settling.
Value claim(Request& request);

} // namespace server::crossTomb
