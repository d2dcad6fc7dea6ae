// The wealth funds that a player has bought. Each pays once a day, on the missions screen, until its term ends.
#pragma once

#include "devserver/core/context.hpp"

namespace server {

/// Today is the first day of its term.
void openFund(const Context& context, int founID);

} // namespace server
