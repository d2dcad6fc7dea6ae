// The desktop's stand-in for a phone's native alert. It is drawn above the whole game, so no frame waits for it.
#pragma once

#include "engine/platform/device.hpp"

void showAlertBox(Owner owner, NativeAlert alert);
