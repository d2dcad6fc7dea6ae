// What other features need in order to open the matchmaker.
#pragma once

#include "util/russian.hpp"

#include <string_view>

namespace matchmaker {

constexpr std::string_view sceneName = "home.marriageView";

/// How many weddings to play: "сыграйте 3 свадьбы".
inline constexpr russian::Noun weddings{"свадьбу", "свадьбы", "свадеб"};

} // namespace matchmaker
