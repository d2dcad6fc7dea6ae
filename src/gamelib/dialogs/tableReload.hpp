// The way into a screen whose tables may not be loaded yet, as after a new role's short load.
#pragma once

#include "util/lifetime.hpp"

#include <string_view>
#include <vector>

namespace gUI {

/// The dialog "tableReload" brings the tables up to date; `onComplete` runs when the player has confirmed it.
void checkServerData(Callback<> onComplete = {});
/// Runs `action` at once when all these tables are loaded, else after `checkServerData`.
void withTables(const std::vector<std::string_view>& names, Callback<> action);

} // namespace gUI
