// The campaign screen: the chapter's map, from which its stories and fights open.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/map/campaign/fightViewModel.hpp"

namespace campaign {

class FightView : public ViewOf<FightViewModel> {
public:
    void leave() override;

private:
    void create() override;
    /// With the number of a stronghold that has just been taken, its marker is sealed first.
    void refreshMainView(std::optional<int> justTaken = {});
    void openStronghold();
    void openFight();

    Handle<Group> mainView;
};

} // namespace campaign
