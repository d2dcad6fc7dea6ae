/*
 * Registers the screen as "map.findView" with three picture layers; the callback keeps its own
 * copy of the list for the renderer.
 */
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/map/outings/findView.hpp"

void registerOutings(Features& features)
{
    const std::vector<std::string> layers{"assets/image/outings/far.jpg", "assets/image/outings/ground.png",
                                          "assets/image/outings/foreground.png"};
    features.screen<outings::FindView>("map.findView", [layers] { renderer().prepareAhead(layers); }, layers);
}
