// The rules page of each tomb.
#pragma once

#include "gamelib/dialogs/rulesPopup.hpp"

namespace tomb {

gUI::Rules rulesOf(bool isCross);

} // namespace tomb
