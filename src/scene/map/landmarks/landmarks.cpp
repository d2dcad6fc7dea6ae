/*
 * Registers the panorama view under the alliance's scene name, with a callback that has its large
 * background picture prepared ahead.
 */
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/map/alliance/api.hpp"
#include "scene/map/landmarks/famousBulidView.hpp"

void registerLandmarks(Features& features)
{
    features.screen<landmarks::FamousBulidView>(alliance::landmarkSceneName, [] {
        renderer().prepareAhead(std::array{std::string("assets/image/famousBulid/panorama.jpg")});
    });
}
