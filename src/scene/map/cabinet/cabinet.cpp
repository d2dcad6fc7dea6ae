/*
 * Ties the key "map.cabinetView" to the cabinet's screen class.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/cabinet/cabinetView.hpp"

void registerCabinet(Features& features)
{
    features.screen<cabinet::CabinetView>("map.cabinetView");
}
