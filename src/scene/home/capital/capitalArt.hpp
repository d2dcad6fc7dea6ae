// Where the capital's pictures are, by what they show.
#pragma once

#include "rules/capitalRules.hpp"

#include <fmt/format.h>

namespace capital::art {

inline std::string path(std::string_view name)
{
    return fmt::format("assets/battlefield/{}.png", name);
}
/// One picture a level of each kind, level from 0; a point whose collection has ended has its "_over" twin.
inline std::string building(Kind kind, int level, bool isOver = false)
{
    return path(fmt::format("building{}_{}{}", static_cast<int>(kind), level, isOver ? "_over" : ""));
}
/// The zone behind a row; `zone` numbers them from the top of each map.
inline std::string zone(Kind kind, int zone)
{
    return fmt::format("assets/battlefield/zone{}_{}.jpg", static_cast<int>(kind), zone);
}
/// A garrison's figure: one for the top level, another for the rest.
inline std::string garrison(Kind kind, bool isTop)
{
    return path(fmt::format("garrison{}_{}", static_cast<int>(kind), isTop ? 1 : 2));
}

} // namespace capital::art
