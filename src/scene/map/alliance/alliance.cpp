/*
 * Registers the alliance's view as a screen under its scene name.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/alliance/allianceView.hpp"

void registerAlliance(Features& features)
{
    features.screen<alliance::AllianceView>(alliance::sceneName);
}
