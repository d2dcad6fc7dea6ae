// Where the campaign's pictures lie.
#pragma once

#include <fmt/format.h>

namespace campaign {

inline std::string artPath(std::string_view name)
{
    return fmt::format("assets/image/campaign/{}.png", name);
}

/// These three cover the stage.
inline std::string fieldPicture(int battleImageID)
{
    return fmt::format("assets/image/battle/field/{}.jpg", battleImageID);
}
inline std::string chapterPicture(int imageID)
{
    return fmt::format("assets/image/campaign/map/{}.jpg", imageID);
}
inline std::string storyPicture(int imageID)
{
    return fmt::format("assets/image/campaign/story/{}.jpg", imageID);
}

/// These two are 520 by 760.
inline std::string bossFigure(int bossID)
{
    return artPath(fmt::format("boss/{}", bossID));
}
inline std::string characterFigure(int roleID)
{
    return fmt::format("assets/image/map/npc_body/{}.png", roleID);
}

} // namespace campaign
