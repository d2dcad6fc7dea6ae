// The palace: a map with a hall for each court title, lit where someone holds it.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/map/palace/halls.hpp"
#include "scene/map/palace/palaceViewModel.hpp"

namespace palace {

/// The picture of the grounds of the palace that the player has.
std::string groundsPicture();

class PalaceView : public ViewOf<PalaceViewModel> {
    void create() override;

    void addMap(const PalaceMap& map);
    void addHall(Handle<Group> ground, const PalaceMap& map, const Hall& hall, Point at);
    void addTopBar();
    void openPopularity();
};

} // namespace palace
