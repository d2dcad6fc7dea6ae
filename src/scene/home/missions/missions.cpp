/*
 * Registers the mission view as the screen home.missionView, naming its backdrop.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/missions/missionView.hpp"

void registerMissions(Features& features)
{
    features.screen<missions::MissionView>("home.missionView", {}, {std::string(missions::MissionView::backdrop)});
}
