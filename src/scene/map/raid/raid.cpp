/*
 * Registers RaidView as the screen "map.raidView" and lists both its backdrop images there.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/raid/raidView.hpp"

void registerRaid(Features& features)
{
    features.screen<raid::RaidView>(
        "map.raidView", {}, {std::string(raid::RaidView::battleBackdrop), std::string(raid::RaidView::calmBackdrop)});
}
