// The hunt's rules, as the rule buttons of its main screen and its search hub show them.
#pragma once

#include "gamelib/dialogs/rulesPopup.hpp"

namespace enemyHunt {

gUI::Rules rulesOf(bool isCross);

} // namespace enemyHunt
