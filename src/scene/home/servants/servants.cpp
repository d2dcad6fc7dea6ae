/*
 * Registers the servants' screen under its scene name, and hands over prepareRoster with it.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/servants/api.hpp"
#include "scene/home/servants/servantView.hpp"

void registerServants(Features& features)
{
    features.screen<servants::ServantView>(servants::sceneName, servants::prepareRoster);
}
