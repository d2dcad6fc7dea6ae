// The prompt that lights a newly opened building on its hub.
#pragma once

#include "gamelib/hud/hotspot.hpp"

/// Scrolls to the hotspot and dims all else, which still takes taps. A tap on the hotspot or on the lines takes the
/// prompt away.
Handle<Group> showFeaturePrompt(Handle<Group> hub, Handle<hud::Hotspot> hotspot, const std::string& title,
                                const std::string& text);
