#include "gamelib/navigation/features.hpp"
#include "scene/map/academy/academyView.hpp"

void registerAcademy(Features& features)
{
    features.screen<academy::AcademyView>("map.academyView");
}
