// A captured boss, and where the prison's pictures lie.
#pragma once

#include "rules/tables/rows/mapPrisonerRow.hpp"

#include <fmt/format.h>

namespace prison {

inline std::string artPath(std::string_view name)
{
    return fmt::format("assets/image/prison/{}.png", name);
}

struct PrisonerEntry : MapPrisonerRow {
    /// The `bossID` of his chapter.
    int imageID = 0;

    bool isExtra() const { return prisonerID == deadNpcID; }

    /// 400 by 580.
    std::string bodyPath(bool isStruck = false) const
    {
        return artPath(fmt::format("body/{}{}", imageID, isStruck ? "_over" : ""));
    }
    /// 124 across, in its frame.
    std::string headPath() const { return artPath(fmt::format("head/{}", imageID)); }
};

} // namespace prison
