// The simulator's overlay of memory, textures and frame rate.
#pragma once

#include "engine/display/group.hpp"

/// At the top left of `parent`; it takes no touches.
Handle<Group> createSystemInfo(Handle<Group> parent);
