// What a player's state adds to his servants in battle, for the features whose fights count it.
#pragma once

#include "devserver/core/context.hpp"

namespace server {

/// The levels of the state's bonuses that reach the role, as pairs [bonus id, level]; none outside a state.
Value stateWelfareOf(const Context& context);

} // namespace server
