/*
 * Registers the alliance battle's view under the scene name that the alliance API declares.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/alliance/api.hpp"
#include "scene/map/allianceFight/allianceFightView.hpp"

void registerAllianceFight(Features& features)
{
    features.screen<allianceFight::AllianceFightView>(alliance::fightSceneName);
}
