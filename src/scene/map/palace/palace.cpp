#include "engine/render/renderer.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/map/palace/palaceView.hpp"

void registerPalace(Features& features)
{
    features.screen<palace::PalaceView>("map.palaceView",
                                        [] { renderer().prepareAhead(std::array{palace::groundsPicture()}); });
}
