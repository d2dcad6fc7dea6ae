// The war's art and the colours its pages share.
#pragma once

#include "ui/gColor.hpp"

#include <fmt/format.h>

#include <string>

namespace war {

inline std::string artPath(std::string_view name, std::string_view ending = ".png")
{
    return fmt::format("assets/image/scene/war/{}{}", name, ending);
}

/// The rows of the ranking: in contention, outside the playoff places, already out, and the own alliance.
constexpr Color inColor = Color::rgb(0xffffff);
constexpr Color outsideColor = Color::rgb(0x9c9c9a);
inline const Color outColor = gColor::hex("696969");
constexpr Color ownColor = Color::rgb(0x8cebff);
constexpr Color passColor = Color::rgb(0x05ba1c);
constexpr Color noPassColor = Color::rgb(0xe90203);

} // namespace war
