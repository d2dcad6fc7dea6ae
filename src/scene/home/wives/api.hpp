// What other features need in order to open the wives' hall.
#pragma once

#include <string_view>

namespace wives {

constexpr std::string_view sceneName = "home.wifeView";

} // namespace wives
