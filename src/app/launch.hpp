// From a client whose services run to the login screen.
#pragma once

#include "util/lifetime.hpp"

/// Ties the device's events to the game for as long as `game` lives, shows the launch screen and starts the channel.
void launchGame(Owner game);
