// What other features need in order to open the matchmaker.
#pragma once

#include <string_view>

namespace matchmaker {

constexpr std::string_view sceneName = "home.marriageView";

} // namespace matchmaker
