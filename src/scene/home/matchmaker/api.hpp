// What other features need in order to open the matchmaker.
#pragma once

#include "util/russian.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace matchmaker {

constexpr std::string_view sceneName = "home.marriageView";

/// How many weddings to play: "сыграйте 3 свадьбы".
inline constexpr russian::Noun weddings{"свадьбу", "свадьбы", "свадеб"};

/// How players become in-laws: one wedding of two heirs, or as many with one and the same player.
inline std::string inLawsWay(std::int64_t marriages)
{
    if (marriages <= 1)
        return "Сыграйте свадьбу с наследником другого игрока — и вы станете сватами";
    return "Сыграйте " + russian::counted(marriages, weddings) + " с одним и тем же игроком — и вы станете сватами";
}

} // namespace matchmaker
