/*
 * Registers the palace screen; the grounds picture is worked out on each call, so it follows the
 * player's current palace.
 */
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/map/palace/palaceView.hpp"

void registerPalace(Features& features)
{
    const auto grounds = [] { return std::vector{palace::groundsPicture()}; };
    features.screen<palace::PalaceView>("map.palaceView", [grounds] { renderer().prepareAhead(grounds()); }, grounds);
}
