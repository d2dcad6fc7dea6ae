// The city map: the hub from which the buildings of the city are reached.
#pragma once

#include "gamelib/hud/panorama.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/map/cityMap/mapViewModel.hpp"

namespace cityMap {

class MapView : public ViewOf<MapViewModel> {
    void create() override;
    void leave() override;
    int level() const override { return backLevel::cityMap; }

    void addHud();
    void createSideButtons();

    Handle<hud::Panorama> city;
    Handle<Group> hubButton;
    Handle<Group> sideButtons;
};

} // namespace cityMap
