// The figures of the player's own that a hub draws, against the record that they are drawn from.
#pragma once

#include <string>
#include <vector>

namespace drive {

/// Each shown figure that reads otherwise than the record holds, naming the control: a figure that the screen alone has
/// lowered or raised again after the answer, or one that it left undrawn.
std::vector<std::string> findStaleFigures();

} // namespace drive
