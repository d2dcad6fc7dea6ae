#include "gamelib/navigation/features.hpp"
#include "scene/map/outings/findView.hpp"

void registerOutings(Features& features)
{
    features.screen<outings::FindView>("map.findView");
}
