// How another feature brings a wife into the household.
#pragma once

#include "devserver/core/context.hpp"

namespace server {

/// She joins, with her story, at the role's next entry into the mansion, unless she has by then.
void sendBride(Context& context, int wifeID);

} // namespace server
