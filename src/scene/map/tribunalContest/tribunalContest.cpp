/*
 * Registers the contest hall under the scene name that opens it.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/tribunalContest/areaYamenView.hpp"

void registerTribunalContest(Features& features)
{
    features.screen<tribunalContest::AreaYamenView>("map.areaYamenView");
}
