#include "engine/render/renderer.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/map/outings/findView.hpp"

void registerOutings(Features& features)
{
    features.screen<outings::FindView>("map.findView", [] {
        renderer().prepareAhead(std::array<std::string, 3>{
            "assets/image/outings/far.jpg", "assets/image/outings/ground.png", "assets/image/outings/foreground.png"});
    });
}
