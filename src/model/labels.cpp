/*
 * Turns stage codes, server numbers and VIP levels into display text. The server labels all rest
 * on getPlat, which finds the group and the number within it, and on getPlatQu, which words the
 * two.
 */
#include "model/labels.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "rules/stage.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/tables/rows/mapStrongholdRow.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace gFunc {

std::string getPointName(std::string_view stageCode)
{
    StageID stage = splitMapDetailID(stageCode);
    // The row count serves as the last chapter's id, which needs ids that run from 1 without gaps.
    // If that chapter has no stronghold row, the player's own stronghold number stays.
    if (const int lastMap = serverData().table<MapRow>().size(); stage.mapID > lastMap) {
        const auto* stronghold = serverData().tables().find<MapStrongholdRow>(lastMap);
        stage = {.mapID = lastMap, .strongholdID = stronghold ? stronghold->maxProgress : stage.strongholdID};
    }
    return fmt::format("{}-{}", stage.mapID, stage.strongholdID);
}

Plat getPlat(int area)
{
    constexpr std::array thresholds{5000, 7500, 8750, 9375, 9687, 9843, 10000};
    const int basecount = runtimeData().other().basecount;
    const int number = area > basecount ? area - basecount : area;
    // Each group excludes its lower threshold and includes its upper one: a number of 8000 lies
    // between 7500 and 8750, so it is 500 in group 2, while 7500 is still 2500 in group 1.
    for (int group = 1; group < std::ssize(thresholds); ++group)
        if (thresholds[group - 1] < number && number <= thresholds[group])
            return {.group = group, .number = number - thresholds[group - 1]};
    return {.number = number};
}

// A server's number stays on the line of the word it counts: «(Сервер 1)» never ends a line with «(Сервер».
std::string getPlatString(int area)
{
    return fmt::format("Сервер{}{}", numlib::noBreakSpace, getPlatQu(area));
}

std::string serverTag(int area)
{
    return fmt::format("[сервер{}{}]", numlib::noBreakSpace, getPlatQu(area));
}

std::string vipLevel(int level)
{
    return fmt::format("VIP{}{}", numlib::noBreakSpace, level);
}

std::string withServer(std::string_view name, int area)
{
    return russian::withNote(name, getPlatString(area));
}

std::string getPlatQu(int area)
{
    const auto [group, number] = getPlat(area);
    return group > 0 ? fmt::format("{0},{1}район{1}{2}", number, numlib::noBreakSpace, group) : std::to_string(number);
}

} // namespace gFunc
