// The academy's main screen: the map of rooms with the ways to create and to find one, or the player's own room.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/map/academy/academyViewModel.hpp"

namespace academy {

class AcademyView : public ViewOf<AcademyViewModel> {
    void create() override;

    void createMainView();
    void addFooter(Handle<Group> parent);
    /// Rebuilds the research button.
    void refreshBtn();

    void enterRoom(int teamID);
    void openRoom(int teamID);

    /// What scrolls.
    Handle<Group> grounds;
    Handle<Group> researchButton;
};

} // namespace academy
