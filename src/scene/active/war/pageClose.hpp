// The round button at the right of the title bar over which each of the war's pages stands.
#pragma once

#include "engine/display/group.hpp"
#include "util/lifetime.hpp"

#include <string>

namespace war {

/// The height of the title bar.
inline constexpr float titleBarY = 64;

/// A button named `name` at the right end of the title bar.
void addCornerButton(Handle<Group> parent, std::string name, Callback<> onRelease);
/// "close": removes `page`, then calls `onClosed`.
void addCloseButton(Handle<Group> page, Callback<> onClosed = {});

} // namespace war
