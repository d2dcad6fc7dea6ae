// The contests that the hub knows, and how each looks there.
#pragma once

#include <algorithm>
#include <string_view>

namespace crossRank {

struct Contest {
    int activeType = 0;
    std::string_view title;
    /// Of its panel in the list.
    std::string_view art;
    /// The number of its rank page's backdrop.
    int backdrop = 0;
    /// The screen that it is handed to, in place of a rank page.
    std::string_view scene;
    /// Opens the line that names the winner.
    std::string_view resultName;
};

constexpr std::string_view tribunalScene = "map.areaYamenView", squadScene = "active.battleRankView";

inline constexpr Contest contests[] = {
    {1, "Конкурс влияния", "1", 7, "", "Конкурс влияния"},
    {2, "Конкурс близости", "2", 8, "", "Конкурс близости"},
    {3, "Конкурс трибунала", "3", 0, tribunalScene},
    {201, "Турнир влияния", "201", 7},
    {202, "Турнир близости", "202", 8},
    {203, "Турнир трибунала", "203", 0, tribunalScene},
    {204, "Турнир способностей", "204", 13},
    {211, "Турнир влияния", "201", 7},
    {212, "Турнир близости", "202", 8},
    {214, "Турнир способностей", "204", 13},
    {405, "Соревнование института культуры", "cn_405", 0, squadScene},
    {406, "Соревнование института политики", "cn_406", 0, squadScene},
    {407, "Соревнование института торговли", "cn_407", 0, squadScene},
};

/// A type that is newer than this client is shown as a contest of many servers.
inline Contest contestOf(int activeType)
{
    const auto* known = std::ranges::find(contests, activeType, &Contest::activeType);
    return known != std::end(contests) ? *known : Contest{activeType, "Турнир серверов", "201", 7};
}

} // namespace crossRank
