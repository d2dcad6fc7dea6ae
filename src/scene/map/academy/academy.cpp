/*
 * Registers the academy's main view as the screen "map.academyView", along with its grounds
 * picture.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/academy/academyView.hpp"
#include "scene/map/academy/roomMap.hpp"

void registerAcademy(Features& features)
{
    features.screen<academy::AcademyView>("map.academyView", {}, {std::string(academy::groundsPicture)});
}
