#include "gamelib/navigation/features.hpp"
#include "scene/map/campaign/fightView.hpp"

void registerCampaign(Features& features)
{
    features.screen<campaign::FightView>("map.fightView");
}
