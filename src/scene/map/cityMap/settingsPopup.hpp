// The settings: who is playing where, the sound switches, and the ways to the community, a gift code and another
// server.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/cityMap/mapViewModel.hpp"

namespace cityMap {

class SettingsPopup : public WindowPopup {
public:
    explicit SettingsPopup(MapViewModel& model);

private:
    Handle<Group> addAccount();
    Handle<Group> addAccountButtons();
};

} // namespace cityMap
