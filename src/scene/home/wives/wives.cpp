/*
 * Registers the wives' hall under its scene name, along with the path of its backdrop.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/wives/api.hpp"
#include "scene/home/wives/decor.hpp"
#include "scene/home/wives/wifeView.hpp"

void registerWives(Features& features)
{
    features.screen<wives::WifeView>(wives::sceneName, {}, {wives::artPath(wives::WifeView::backdrop)});
}
