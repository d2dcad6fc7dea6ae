// The tribunal's colours and pictures, which its screens and popups share.
#pragma once

#include "scene/active/eliminationTribunal/standings.hpp"
#include "ui/gColor.hpp"

#include <fmt/format.h>

namespace elimination {

constexpr Color safeColor = Color::rgb(0x00ff0c);
constexpr Color zoneColor = Color::rgb(0xff4a3a);
constexpr Color eliminatedColor = Color::rgb(0xababaa);

/// Standing in the score's place once a player or an alliance is out.
constexpr std::string_view outText = "Вне борьбы";

inline Color markColor(std::optional<Mark> mark)
{
    return mark == Mark::eliminated ? eliminatedColor : mark == Mark::inZone ? zoneColor : safeColor;
}

inline Color stateColor(AllianceState state)
{
    return state == AllianceState::noneAlive        ? eliminatedColor
           : state == AllianceState::someEliminated ? zoneColor
                                                    : safeColor;
}

inline std::string artPath(std::string_view name, std::string_view ending = ".png")
{
    return fmt::format("assets/jueDiYaMen/{}{}", name, ending);
}

/// The tribunal's back levels over its main screen.
namespace tribunalLevel {
constexpr int details = 5, personRank = 6, allianceRank = 7, memberRank = 8, ownAlliance = 9, duelLists = 10,
              allianceInfo = 11, memberChallenge = 12, rounds = 19;
} // namespace tribunalLevel

} // namespace elimination
